#pragma once

#include <windows.h>

#include "common/store/key_names.h"

// Where things are in the registry. Outside common/store only those who save a whole key need to know.
namespace orvelta {

// The machine hive holds copies for runs that the scheduler starts under another account.
enum class Hive { User, Machine };

inline HKEY RootOf(Hive hive) {
    return hive == Hive::User ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

}  // namespace orvelta
