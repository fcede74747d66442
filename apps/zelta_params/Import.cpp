/*
 * Imports one company's parameters from a file through the list form and its detail form, without
 * a display. The record is put into edit or insert state and filled, then validated in a pass that
 * collects the refusals; a refusal or a dry run undoes the work and stops there. Otherwise the
 * detail form's save runs with its questions answered on the terminal, and its commit callback
 * writes the lists the file carries. The failure paths after the transaction starts share one undo
 * routine.
 */
#include "apps/zelta_params/Commands.h"

#include "apps/zelta_params/ConsoleDialogs.h"
#include "apps/zelta_params/FindingsTable.h"
#include "apps/zelta_params/ParameterFile.h"
#include "apps/zelta_params/RecordColumns.h"
#include "apps/zelta_params/ToolSession.h"
#include "platform/data/EAbort.h"
#include "platform/data/Query.h"
#include "src/framework/RestricoesSessao.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"

#include <QApplication>

#include <iostream>
#include <memory>

namespace params {

namespace {

// The list form and its editor are widgets: they need an application, never a screen.
class HeadlessApplication {
public:
    // The platform variable has to be set before QApplication is built, because Qt chooses its
    // platform plug-in during that construction.
    HeadlessApplication()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }

private:
    // QApplication keeps referring to argc and argv for its whole life, so they are members,
    // declared before app_ and therefore destroyed after it.
    int argc_ = 1;
    // Twelve characters plus the terminating zero; a longer name needs a larger array.
    char name_[13] = "zelta_params";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Installs the given dialogs for one scope and puts the previous ones back at its end, on
// exceptions too.
class DialogsInstalled {
public:
    explicit DialogsInstalled(std::unique_ptr<ui::Dialogs> dialogs) : previous_(ui::installDialogs(std::move(dialogs)))
    {
    }
    ~DialogsInstalled() { ui::installDialogs(std::move(previous_)); }

private:
    std::unique_ptr<ui::Dialogs> previous_;
};

// The save's own run stops at the first refusal, as the editor does; the import has
// already listed every refusal before it.
class StopsAtFirst : public ColetaAchados {
public:
    void Recusa(const AchadoValidacao& achado) override
    {
        // Recorded before the throw, so runImport can print the refusal that ended the save.
        ColetaAchados::Recusa(achado);
        throw data::EAbort();
    }
};

void execute(data::Query& statement)
{
    statement.execSql();
}

// Deletes the record's bands and inserts the given ones, so an empty list leaves none. One insert
// query serves all rows, with its parameters set again for each.
void replaceBands(const data::Variant& recordId, const std::vector<Band>& bands)
{
    data::Query remove;
    remove.setSqlText("DELETE FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE ID_PARAMETRO_MATERIAIS = :ID");
    remove.paramByName("ID").setValue(recordId);
    execute(remove);
    data::Query insert;
    insert.setSql({"INSERT INTO ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                   " (ID_PARAMETRO_MATERIAIS, ID_PARAM_COTACAO_PARTICIPANTE, VALOR_INICIAL, VALOR_FINAL,",
                   "  QUANTIDADE_PARTICIPANTE)",
                   " VALUES (:ID, ZELTA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE.NEXTVAL, :VALOR_INICIAL, :VALOR_FINAL,",
                   "  :QUANTIDADE_PARTICIPANTE)"});
    for (const Band& band : bands) {
        insert.paramByName("ID").setValue(recordId);
        insert.paramByName("VALOR_INICIAL").setAsFloat(band.initialValue);
        insert.paramByName("VALOR_FINAL").setAsFloat(band.finalValue);
        insert.paramByName("QUANTIDADE_PARTICIPANTE").setAsFloat(static_cast<double>(band.participants));
        execute(insert);
    }
}

// Keyed by company, unlike the bands, which hang on the record's id. An empty list removes the
// company's users.
void replacePurchasingUsers(std::int64_t company, const std::vector<std::string>& users)
{
    data::Query remove;
    remove.setSqlText("DELETE zelta_mat.parametro_materiais_usuario_cp WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    remove.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    execute(remove);
    data::Query insert;
    insert.setSql({"insert into zelta_mat.parametro_materiais_usuario_cp ",
                   "(ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, CODIGO_EMPRESA)", "values ",
                   "(ZELTA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO.NEXTVAL, :USUARIO, :CODIGO_EMPRESA)"});
    for (const std::string& user : users) {
        insert.paramByName("USUARIO").setAsString(user);
        insert.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
        execute(insert);
    }
}

// Replaces the company's whole set: materials missing from the given list are gone afterwards, not
// merged.
void replaceBarcodeMaterials(std::int64_t company, const std::vector<BarcodeMaterial>& materials)
{
    data::Query remove;
    remove.setSqlText("DELETE FROM ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    remove.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    execute(remove);
    data::Query insert;
    insert.setSql({"INSERT INTO ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS",
                   " (ID_MATERIAL_SAIDA_CODBARRAS, CODIGO_EMPRESA, CODIGO_MATERIAL, TIPO_CODIGO_BARRA)",
                   " VALUES (ZELTA_MAT.SQ_MATERIAL_SAIDA_CODBARRAS.NEXTVAL, :CODIGO_EMPRESA, :CODIGO_MATERIAL,",
                   "  :TIPO_CODIGO_BARRA)"});
    for (const BarcodeMaterial& material : materials) {
        insert.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
        insert.paramByName("CODIGO_MATERIAL").setAsFloat(static_cast<double>(material.material));
        insert.paramByName("TIPO_CODIGO_BARRA").setAsFloat(static_cast<double>(material.barcodeType));
        execute(insert);
    }
}

// A list without a value leaves its table untouched, while one that is present but empty clears
// it.
void writeLists(const ParameterSet& set, const data::Variant& recordId, std::int64_t company)
{
    if (set.bands)
        replaceBands(recordId, *set.bands);
    if (set.purchasingUsers)
        replacePurchasingUsers(company, *set.purchasingUsers);
    if (set.barcodeMaterials)
        replaceBarcodeMaterials(company, *set.barcodeMaterials);
}

// Puts the company's record into edit or insert state, as the list's commands do.
bool openRecord(TF_Parametros_Materiais& form, std::int64_t company, const std::string& user)
{
    data::Query& record = form.Q_Parametros;
    if (!record.active())
        record.open();
    const TRestricoesSessao restricoes = LeRestricoesSessao();
    const bool exists = record.locate("CODIGO_EMPRESA", {data::Variant(static_cast<double>(company))});
    // The lookup decides which right is needed: update for an existing record, insert for a new
    // one. Testing it before edit or insert means a refused user leaves no pending change on the
    // record.
    if (exists ? restricoes.NO_Update : restricoes.NO_Insert)
        throw ToolError("o usuário " + user + (exists ? " não pode alterar" : " não pode incluir") +
                        " parâmetros do módulo suprimentos");
    if (exists) {
        record.edit();
    } else {
        record.insert();
        // A new record has no company yet; an existing one was located by it.
        record.fieldByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    }
    return exists;
}

void fill(TF_Parametros_Materiais& form, const ParameterSet& set)
{
    data::Query& record = form.Q_Parametros;
    // Columns missing from the set are not assigned here, so an existing record keeps its values
    // for them.
    for (const auto& [column, value] : set.columns)
        record.fieldByName(column).setValue(value);
    // These two calls follow the loop so that they work on the imported values, not the old ones.
    refreshDescriptions(record);
    form.Detalhe().CopiaToleranciaPrazoPagto();
}

// Takes the findings by value so that each can be moved into its row; a caller that still needs
// its own list passes a copy.
std::vector<CompanyFinding> inCompany(std::int64_t company, std::vector<AchadoValidacao> findings)
{
    std::vector<CompanyFinding> rows;
    for (AchadoValidacao& finding : findings)
        rows.push_back({company, std::move(finding)});
    return rows;
}

} // namespace

int runImport(const Options& options)
{
    const std::int64_t company = *options.company;
    ToolSession session(options.folder, options.user);
    session.useCompany(company);
    // Read before the transaction starts, so an exception here has nothing to roll back.
    const ParameterSet set = readParameterFile(options.file);

    // The order of these locals matters: the application must exist before the form, which is a
    // widget, and destruction in reverse order removes the form before the dialogs are restored
    // and the application ends.
    HeadlessApplication application;
    auto console = std::make_unique<ConsoleDialogs>(options.yes);
    // Taken before ownership moves away. Moving the pointer does not move the object, so the
    // reference stays good while these dialogs remain installed.
    const ConsoleDialogs& dialogs = *console;
    DialogsInstalled installed(std::move(console));
    TF_Parametros_Materiais form;
    data::Query& record = form.Q_Parametros;
    data::Database& database = session.database();

    // The record's new key comes from a sequence: one transaction covers it too.
    database.startTransaction();
    // Undoes the work in order: leaves edit or insert state, drops the cached updates, then rolls
    // back. The two tests let it run after a save that has already left that state or ended the
    // transaction.
    const auto abandon = [&] {
        if (record.state() == data::DataSetState::Edit || record.state() == data::DataSetState::Insert)
            record.cancel();
        record.cancelUpdates();
        if (database.inTransaction())
            database.rollback();
    };
    bool exists = false;
    try {
        exists = openRecord(form, company, options.user);
        fill(form, set);
        ColetaAchados coleta;
        ValidaParametros(record, coleta);
        if (!coleta.achados.empty()) {
            printFindings(std::cout, inCompany(company, std::move(coleta.achados)));
            std::cout << "Nada foi gravado.\n";
            abandon();
            return 1;
        }
        // Comes after validation, so a dry run still lists refusals and returns 1 for them; 0
        // means that no rule failed.
        if (options.dryRun) {
            std::cout << "Nenhuma regra falhou; nada foi gravado (--dry-run).\n";
            abandon();
            return 0;
        }
    } catch (...) {
        abandon();
        throw;
    }

    StopsAtFirst firstRefusal;
    // Connects the detail form's save to this run: the refusal sink that aborts, the record filled
    // above and the callback that writes the lists.
    form.DestinoSemEditor = &firstRefusal;
    form.Detalhe().MainTable = &record;
    // The record's id is read when the callback runs, not captured beforehand.
    form.Detalhe().OnCommit = [&](bool) {
        writeLists(set, record.fieldByName("ID_PARAMETRO_MATERIAIS").value(), company);
    };
    try {
        form.Detalhe().Grava();
    } catch (const data::EAbort&) {
        // An abort is explained by what was recorded on the way: a refusal is printed as a table,
        // otherwise a declined question is named. With neither, only the closing line appears.
        abandon();
        if (!firstRefusal.achados.empty())
            printFindings(std::cout, inCompany(company, firstRefusal.achados));
        else if (dialogs.declinedQuestion())
            std::cout << "Gravação abandonada na pergunta acima.\n";
        std::cout << "Nada foi gravado.\n";
        return 1;
    } catch (const std::exception& error) {
        // The undo comes before the new exception, whose text adds to the original message that
        // nothing was written.
        abandon();
        throw ToolError(std::string(error.what()) + "\nNada foi gravado.");
    }
    std::cout << "Parâmetros da empresa " << company << (exists ? " atualizados.\n" : " incluídos.\n");
    return 0;
}

} // namespace params
