#pragma once

#include <QObject>

#include "platform/data/Database.h"

namespace ui {
class GridLocalizer;
class LanguageDispatcher;
}

// The one non-visual module every screen shares: the database every query of
// the library names (Data_Base), the language switch of all screens and the
// grid's translated texts.
class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    explicit TDataModule_Library(QObject* owner = nullptr);

    ui::LanguageDispatcher& siLangDispatcher_Main;
    data::Database Database1{"Data_Base"};
    ui::GridLocalizer& cxLocalizer;

    // Prepares a session the library opened by itself: role, national settings, company.
    void Database1AfterConnect(data::Database& Sender);
    void SetEmpresa(double codigo_empresa);

private:
    void DataModuleCreate();
};

extern TDataModule_Library* DataModule_Library;

// Where the role password is looked up when the environment does not give it: in the
// settings folder (/etc/zelta-suprimentos), else beside the library.
inline constexpr const char* kArquivoConfiguracao = "zelta_suprimentos.ini";
