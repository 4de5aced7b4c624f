"""Takes the medians and prints the rows."""

import statistics

RUNS = 5
MB = 1_000_000


def medians(measure):
    """`measure` returns a dictionary of figures: one run of the product and of its floor, side by side."""
    runs = [measure() for _ in range(RUNS)]
    return {name: statistics.median(run[name] for run in runs) for name in runs[0]}


def ms(seconds):
    return f"{seconds * 1000:,.{1 if abs(seconds) < 0.1 else 0}f} ms"


def megabytes(size):
    return f"{size / MB:.2f} MB"


def percent(share):
    return f"{share * 100:.3f} %"


def _print(what, figure, floor, ratio, goal, verdict):
    print(f"{what:<54}{figure:>11}{floor:>11}{ratio:>7}  {goal:<16}{verdict}".rstrip(), flush=True)


def _verdict(met):
    return "met" if met else "MISSED"


def print_head():
    _print("", "Orvelta", "floor", "ratio", "goal", "")


def print_section(title):
    print(f"\n{title}", flush=True)


def print_ratio(what, figure, floor, unit, at_most=None):
    """Without `at_most` the row only informs."""
    goal = (f"at most {at_most} x", _verdict(figure <= at_most * floor)) if at_most else ("", "")
    _print(f"  {what}", unit(figure), unit(floor), f"{figure / floor:.2f}", *goal)


def print_limit(what, figure, unit, under, floor=None):
    floor_text = "" if floor is None else unit(floor)
    _print(f"  {what}", unit(figure), floor_text, "", f"under {unit(under)}", _verdict(abs(figure) < under))


def print_growth(what, growth, floor_growth, at_most):
    _print(f"  {what}", f"{growth:.1f} x", f"{floor_growth:.1f} x", "", f"at most {at_most} x",
           _verdict(growth <= at_most))


def print_constant(what, before, after):
    _print(f"  {what}", f"{before:.0f} to {after:.0f}", "", "", "no growth", _verdict(after <= before))
