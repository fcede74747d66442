/*
 * Loads the plug-in with the dynamic loader and resolves its three exports in the constructor, so
 * a fully constructed object has usable function pointers until its destructor unloads the
 * library.
 */
#include "apps/host/Plugin.h"

#include <QDir>

#include <dlfcn.h>

#include <stdexcept>

#include "platform/ui/InstallLayout.h"

namespace {

constexpr const char* kPluginFile = "libzelta_suprimentos.so";

std::string loaderError()
{
    // dlerror returns null when no error is pending, and a std::string must not be built from
    // null.
    const char* reason = dlerror();
    return reason ? reason : "motivo desconhecido";
}

} // namespace

Plugin::Plugin(const std::string& file) : file_(file)
{
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw std::runtime_error("Não foi possível carregar " + file + ": " + loaderError());
    try {
        dbSync = reinterpret_cast<TDBSync>(symbol("DBSync"));
        openParameters = reinterpret_cast<TEx_F_Parametros_Materiais>(symbol("ex_F_Parametros_Materiais"));
        libExit = reinterpret_cast<TLibExit>(symbol("LibExit"));
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        dlclose(handle_);
        throw;
    }
}

Plugin::~Plugin()
{
    dlclose(handle_);
}

void* Plugin::symbol(const char* name) const
{
    // Clears any earlier loader error, so the reason reported below belongs to this lookup.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address)
        throw std::runtime_error(file_ + " não exporta " + name + ": " + loaderError());
    return address;
}

std::string pluginBesideExecutable()
{
    const QDir folder(ui::executableFolder());
    const QString found = ui::firstExistingFile({
        folder.filePath(QStringLiteral("../lib/") + kPluginFile),
        QDir(ui::installedLibraryFolder()).filePath(kPluginFile),
        folder.filePath(kPluginFile),
    });
    return QDir::cleanPath(found).toStdString();
}
