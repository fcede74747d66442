#include "src/supplies_parameters/Aba_Requisicoes.h"

#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/ui/Properties.h"
#include "src/host/U_RotinasBanco.h"
#include "src/supplies_parameters/Grupo_CodigoBarrasSaida.h"
#include "src/supplies_parameters/HoraDoDia.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/ContextoEditor.h"

#include <exception>
#include <string>

namespace {

// Read-only rather than disabled, so the text can still be selected and copied. The grey colour is
// what tells the user the edit is locked.
void ficaEditavel(QLineEdit& edit, bool editavel)
{
    edit.setReadOnly(!editavel);
    ui::setColour(edit, editavel ? ui::Colour::Window : ui::Colour::ButtonFace);
}

} // namespace

Aba_Requisicoes::Aba_Requisicoes(ContextoEditor& editor)
    : QWidget(nullptr)
    , editor_(editor)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
    grupoCodigoBarrasSaida = new Grupo_CodigoBarrasSaida(editor);
    tela.TabSheet10Layout->addWidget(grupoCodigoBarrasSaida);

    auto daEmpresa = [&editor] {
        return std::to_string(editor.EmpresaSelecionada().toInteger());
    };
    TCampoCodigo almoxarifado = AlmoxarifadoDaEmpresa("edtAlmoxarifadoReserva", "btnAlmoxarifadoReserva",
                                                      "ALMOXARIFADO_RESERVA", "DESCRICAO_ALMOXARIFADO_RESERVA",
                                                      daEmpresa);
    codigos = new PesquisaCampoCodigo(*this, [&editor]() -> data::Query& { return editor.Registro(); },
                                      {almoxarifado});

    ui::connectGuarded(tela.ckbGerarReservaMateriaisExecucaoPreventivas, &QCheckBox::toggled, this,
                       [this] { ckbGerarReservaMateriaisExecucaoPreventivasClick(); });
    ui::connectGuarded(tela.DBCheckBox10, &QCheckBox::toggled, this, [this] { DBCheckBox10Click(); });
    tela.edtHoraExecucaoJobReserva->onExit = [this] { edtHoraExecucaoJobReservaExit(); };
    tela.edtHoraExecCancelaRequisicoes->onExit = [this] { edtHoraExecCancelaRequisicoesExit(); };
}

void Aba_Requisicoes::ckbGerarReservaMateriaisExecucaoPreventivasClick()
{
    if (!editor_.Mostrado())
        return;
    const bool reserva = tela.ckbGerarReservaMateriaisExecucaoPreventivas->isChecked();
    ficaEditavel(*tela.edtAlmoxarifadoReserva, reserva);
    ficaEditavel(*tela.edtDiasExecucaoReserva, reserva);
    ficaEditavel(*tela.edtHoraExecucaoJobReserva, reserva);
    tela.btnAlmoxarifadoReserva->setEnabled(reserva);
}

// Checking asks once; answering No leaves the box unchecked with no days.
void Aba_Requisicoes::DBCheckBox10Click()
{
    if (!editor_.EmEdicao() || !editor_.Mostrado())
        return;
    if (tela.DBCheckBox10->isChecked()) {
        const bool confirma = ui::dialogs().confirmation(QStringLiteral(
            QT_TRANSLATE_NOOP("Dialogs", "As requisições não atendidas serão canceladas automaticamente a partir do próximo dia. "
            "Confirma a operação ?")));
        if (!confirma)
            editor_.Registro().fieldByName("CANCELAR_REQUISICAO_AUTOMATIC").setAsString("0");
    }
    HabilitaEditsCancelamento();
    if (!tela.DBCheckBox10->isChecked())
        editor_.Registro().fieldByName("DIAS_REQUISICAO").setAsInteger(0);
    else if (ui::canFocus(*tela.DBEdit20))
        tela.DBEdit20->setFocus();
}

void Aba_Requisicoes::HabilitaEditsCancelamento()
{
    const bool cancela = tela.DBCheckBox10->isChecked();
    // The casts give both pointers the single type a braced list in a range-for needs.
    for (QWidget* edit : {static_cast<QWidget*>(tela.DBEdit20), static_cast<QWidget*>(tela.edtHoraExecCancelaRequisicoes)}) {
        edit->setEnabled(cancela);
        ui::setColour(*edit, cancela ? ui::Colour::Window : ui::Colour::Menu);
    }
}

void Aba_Requisicoes::edtHoraExecucaoJobReservaExit()
{
    ConverteHora(*tela.edtHoraExecucaoJobReserva, "HR_EXECUCAO_RESERVA");
}

void Aba_Requisicoes::edtHoraExecCancelaRequisicoesExit()
{
    ConverteHora(*tela.edtHoraExecCancelaRequisicoes, "HR_EXECUCAO_CANCELAMENTO_REQ");
}

// The edit shows "HH:MM"; the record keeps the fraction of a day. A text that is not a
// time of day (25:00, a partly typed hour) is refused here, so no job is ever scheduled
// from it.
void Aba_Requisicoes::ConverteHora(ui::DataEdit& edit, const char* coluna)
{
    data::Field& hora = editor_.Registro().fieldByName(coluna);
    const std::string texto = edit.text().trimmed().toStdString();
    if (texto == ":") {
        hora.clear();
        return;
    }
    ExigeHoraDoDia(texto);
    try {
        const double fracao = HoraParaFracaoDia(texto);
        if (hora.isNull() || hora.asFloat() != fracao)
            hora.setAsFloat(fracao);
    } catch (const std::exception&) {
        hora.clear();
    }
}
