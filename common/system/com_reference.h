#pragma once

#include "common/base/unique_handle.h"

namespace orvelta {

template <typename Interface>
void ReleaseInterface(Interface* object) {
    object->Release();
}

// One reference to a COM object, given back when it goes.
template <typename Interface>
using ComReference = UniqueHandle<Interface*, ReleaseInterface<Interface>>;

}  // namespace orvelta
