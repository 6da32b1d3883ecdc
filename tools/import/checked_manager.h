#pragma once

#include <swmgr.h>

#include <string>

namespace versaro {

// libsword's module manager, wary of one packaging fault: a configuration that names a
// driver with 4-byte entry sizes ("zCom4", "RawText4"...) for data written with 2-byte ones.
// libsword then reads nothing but errors (Debian's Matthew Henry Concise Commentary
// names zCom4 for zCom data). The module is opened with the driver its index files fit.
class TCheckedManager : public sword::SWMgr {
public:
    // libsword's own places (SWORD_PATH, else its system folder, and ~/.sword).
    TCheckedManager();
    // Only the library in this folder.
    explicit TCheckedManager(const std::string& swordPath);

protected:
    sword::SWModule* createModule(const char* name, const char* driver,
                                  sword::ConfigEntMap& section) override;
};

} // namespace versaro
