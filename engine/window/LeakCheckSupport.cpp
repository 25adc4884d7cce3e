#include "engine/window/LeakCheckSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#define RAGDOLL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAGDOLL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef RAGDOLL_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace engine {

void KeepLoadedLibrariesForLeakCheck() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0]) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Opened outside the walk, which holds the loader's lock. The handles are
    // never closed: each is one more reference, and NODELETE marks it for good.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace engine
#else
namespace engine {
void KeepLoadedLibrariesForLeakCheck() {}
} // namespace engine
#endif
