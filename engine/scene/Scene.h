#pragma once
// A loaded scene, as a small value (its name and a handle). Objects kept through loads belong to the
// scene named "DontDestroyOnLoad".
#include <string>

struct Scene {
    std::string name;
    int handle = 0;  // 0: no scene
    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};
