#pragma once

#include <memory>
#include <string>

#include "src/host/ZeltaSuprimentos.h"

// The loaded libzelta_suprimentos.so and its three exports. Unloads on destruction.
class Plugin {
public:
    // Throws std::runtime_error naming the file and the loader's reason.
    explicit Plugin(const std::string& file);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    TDBSync dbSync = nullptr;
    TEx_F_Parametros_Materiais openParameters = nullptr;
    TLibExit libExit = nullptr;

    // Any other exported name; throws when the library has none.
    void* symbol(const char* name) const;

private:

    std::string file_;
    void* handle_ = nullptr;
};

// The plug-in beside the executable: ../lib in the build tree, the private library
// folder of an installed copy (../lib/<arch>/zelta-suprimentos), else the same folder.
std::string pluginBesideExecutable();
