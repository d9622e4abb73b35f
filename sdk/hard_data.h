#pragma once

#include "toolkit/storage/hard_data.h"

namespace KelvaneSDK {

struct HardDataKeys;

/// The SDK layer's stored settings, which are listed and wiped apart from the toolkit's.
template <class T>
using HardData = BasicHardData<T, HardDataKeys>;
using HardDataCleaner = BasicHardDataCleaner<HardDataKeys>;

}  // namespace KelvaneSDK
