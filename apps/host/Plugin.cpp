#include "apps/host/Plugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <stdexcept>

namespace {

constexpr const char* kPluginFile = "libzelta_suprimentos.so";

std::string loaderError()
{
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
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address)
        throw std::runtime_error(file_ + " não exporta " + name + ": " + loaderError());
    return address;
}

std::string pluginBesideExecutable()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString inBuildTree = folder.filePath(QStringLiteral("../lib/") + kPluginFile);
    if (QFileInfo::exists(inBuildTree))
        return QFileInfo(inBuildTree).canonicalFilePath().toStdString();
    return folder.filePath(kPluginFile).toStdString();
}
