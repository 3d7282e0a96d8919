/*
 * Reaches the facts through the current Runtime's storage, so they belong to that runtime.
 */
#include "engine/core/application.h"

#include "engine/runtime.h"

namespace Engine {

ApplicationInfo& ApplicationInfo::Current() {
    return Runtime::Current().GetStorage().Get<ApplicationInfo>();
}

}  // namespace Engine
