#pragma once

#include "common/ui/list_view.h"

// Optional looks of a list view. Any other extended style is one call of ListView::SetExtendedStyle.
namespace orvelta::ui {

enum class Errors { Silent, Shown };

bool EnhListView_Add_CheckBoxes(ListView& list, Errors errors = Errors::Silent);
bool EnhListView_Add_FullRowSelect(ListView& list, Errors errors = Errors::Silent);

enum class SortOrder { Ascending, Descending };

// Sorts without regard to case and returns the order to use the next time.
SortOrder SortByColumn(ListView& list, int column, SortOrder order);

void FitColumnsToTexts(ListView& list);
void SpreadColumnsEvenly(ListView& list);

// Switches the column header between flat captions and buttons.
void ToggleFlatHeader(ListView& list);

}  // namespace orvelta::ui
