#pragma once

#include "src/supplies_parameters/model/JobsParametros.h"
#include "src/supplies_parameters/model/RegrasParametros.h"

#include "platform/data/Query.h"

class QWidget;

// The editor's side of a save: a refusal is a message box, then the cursor goes to the
// control of the finding's column, and the save stops; the texts the rules read come
// from the controls that show them.
class JanelaGravacao : public DestinoValidacao {
public:
    // The editor's window and its company list.
    JanelaGravacao(QWidget& editor, data::Query& empresas) : editor_(editor), empresas_(empresas) {}

    [[noreturn]] void Recusa(const AchadoValidacao& achado) override;
    std::optional<std::string> TextoMostrado(const char* campo) const override;
    std::optional<QString> Legenda(const char* campo) const override;
    std::optional<data::Variant> NomeEmpresa(const data::Variant& codigo) const override;

    // The control a refusal about the column puts the cursor in; none when it stays.
    static const char* ControleDoFoco(const std::string& campo);

private:
    QWidget* Controle(const char* nome) const;
    void Mostra(const AchadoValidacao& achado) const;

    QWidget& editor_;
    data::Query& empresas_;
};

// The questions of a save as boxes of the editor.
class CaixasGravacao : public PerguntasGravacao {
public:
    bool Confirma(const QString& pergunta) override;
    void Informa(const QString& mensagem) override;
};
