#include "LookupFixture.h"

#include "src/lookup/C_PesquisaGlobal2.h"

#include <QTest>

namespace {

const std::string kMateriais = "SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZELTA_MAT.MATERIAL";

// The material picker's lookup over a copy of the demo database of its own, whose
// materials the test writes; the demo names are "<item> <code>" (code 5 "Soda Cáustica 5",
// 6 "Açúcar Cristal 6", 9 "Caneta Azul 9", each item every ten codes).
class PesquisaIndexada : public LookupTest {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        database.close();
        session = copy.openSession("DEMO");
        database.attach(session);
    }

    void insertMaterial(int code, const std::string& name)
    {
        session->execute("insert into zelta_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, "
                         "situacao) values (" + std::to_string(code) + ", '" + name + "', 1, 1, 'D')");
    }

    // Moves through the list with the arrow keys down to `entry`.
    static void pick(QComboBox& combo, const QString& entry)
    {
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Home);
        while (combo.currentText() != entry && combo.currentIndex() < combo.count() - 1)
            QTest::keyClick(&combo, Qt::Key_Down);
        EXPECT_EQ(combo.currentText(), entry);
    }

    // Key by key, accented letters included.
    static void type(QWidget& widget, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    struct Found {
        std::vector<std::string> codes;
        bool throughTheIndex = false;
    };

    // Picks the operator and the name column from their lists, types the text into the
    // search box and presses Enter, as the user does; the codes shown, in order.
    Found search(const QString& operador, const QString& texto)
    {
        Found found;
        dialogs->operate([&](QDialog& dialog) {
            auto& form = static_cast<TF_PesquisaGlobal2&>(dialog);
            pick(*form.ui.ComboBox1, "Descrição");
            pick(*form.ui.ComboBox2, operador);
            form.ui.Word_Search->setFocus();
            type(*form.ui.Word_Search, texto);
            QTest::keyClick(form.ui.Word_Search, Qt::Key_Return);
            found.codes = column(*form.ui.DBGrid1, "Código");
            found.throughTheIndex = form.Query.sqlText().find("V_MATERIAL_PESQUISA") != std::string::npos;
            ui::click(*form.ui.B_Cancela);
        });
        F_PesquisaGlobal2->Open(kMateriais, 1, 2, 1, pgWordSearch);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return found;
    }

    demo_database::Copy copy{addQuotedMaterial};
};

using Codes = std::vector<std::string>;

TEST_F(PesquisaIndexada, FindsWhatTheScanFindsInTheMaterialsOrderWithoutRegardToCaseAndAccents)
{
    insertMaterial(9101, "Fita 50% Algodão");
    insertMaterial(9102, "Cabo_Rede Cat6");
    struct Case {
        const char* operador;
        const char* texto;
        Codes codes;
        bool throughTheIndex;
    };
    const Case cases[] = {
        {"Contendo", "CÁUSTICA 5", {"5", "55"}, true},
        {"Contendo", "caneta azul 1", {"19", "109", "119", "129", "139", "149", "159", "169", "179", "189", "199"}, true},
        {"Iniciado", "soda caustica 19", {"195"}, true},
        {"Finalizado", "zul 19", {"19"}, true},
        {"Contendo", "o'brien", {"9001"}, true},
        // LIKE's own characters keep their meaning: any one character, any text.
        {"Contendo", "azul 1_9", {"109", "119", "129", "139", "149", "159", "169", "179", "189", "199"}, true},
        {"Contendo", "50% algod", {"9101"}, true},
        {"Contendo", "o_rede", {"9102"}, true},
        // Too short for the index: the scan finds them.
        {"Contendo", "o'", {"9001"}, false},
        {"Iniciado", "aç", {"6", "16", "26", "36", "46", "56", "66", "76", "86", "96", "106", "116", "126", "136",
                            "146", "156", "166", "176", "186", "196"},
         false},
        {"Contendo", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operador) + " " + c.texto);
        const Found found = search(QString::fromUtf8(c.operador), QString::fromUtf8(c.texto));
        if (c.texto[0] != '\0')
            EXPECT_EQ(found.codes, c.codes);
        EXPECT_EQ(found.throughTheIndex, c.throughTheIndex);
    }
}

TEST_F(PesquisaIndexada, WritesToTheMaterialsKeepTheIndexCurrent)
{
    insertMaterial(9103, "Cáustica Nova");
    session->execute("update zelta_mat.material set nome = 'Soda Refinada 5' where codigo_material = 5");
    session->execute("delete from zelta_mat.material where codigo_material = 55");
    EXPECT_EQ(search("Contendo", "caustica nova").codes, Codes{"9103"});
    EXPECT_EQ(search("Contendo", "soda refinada").codes, Codes{"5"});
    EXPECT_EQ(search("Contendo", "soda caustica 5").codes, Codes{});
}

} // namespace
