#include "HostFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "platform/data/Error.h"
#include "platform/ui/GridLocalizer.h"
#include "platform/ui/InstallLayout.h"
#include "src/host/U_RotinasBanco.h"

namespace {

// The library opening its own session from its parameters, as it does without DBSync.
class OwnConnectionTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        DataModule_Library->Database1.close();
        if (const char* password = std::getenv("ZELTA_ROLE_PASSWORD"))
            savedPassword_ = password;
    }
    void TearDown() override
    {
        if (savedPassword_)
            setenv("ZELTA_ROLE_PASSWORD", savedPassword_->c_str(), 1);
        else
            unsetenv("ZELTA_ROLE_PASSWORD");
        QFile::remove(settingsFile());
        LibraryTest::TearDown();
    }

    void connectWith(std::vector<std::string> extraParams)
    {
        std::vector<std::string> params{"PATH=" + demoDatabase(), "USER NAME=DEMO"};
        params.insert(params.end(), extraParams.begin(), extraParams.end());
        DataModule_Library->Database1.setParams(params);
    }

    // The library's objects are linked into this test program, so "beside the library" is here.
    static QString settingsFile()
    {
        return QDir(QCoreApplication::applicationDirPath()).filePath(kArquivoConfiguracao);
    }

    static void writeSettings(const QString& path, const std::string& password)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(QByteArray("[Data_Base]\nRolePassword=") + password.c_str() + "\n");
    }

    std::optional<std::string> savedPassword_;
};

struct CompanyCase {
    const char* label;
    std::vector<std::string> params;
    int company;
};

class DefaultCompanyTest : public OwnConnectionTest, public testing::WithParamInterface<CompanyCase> {};

TEST_P(DefaultCompanyTest, ConnectingSetsTheSessionCompany)
{
    setenv("ZELTA_ROLE_PASSWORD", kRolePassword, 1);
    connectWith(GetParam().params);
    EXPECT_EQ(EmpresaAtual(), GetParam().company);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultCompanyTest,
                         testing::Values(CompanyCase{"Absent", {}, 1},
                                         CompanyCase{"NotANumber", {"DEFAULT COMPANY=doze"}, 1},
                                         CompanyCase{"Twelve", {"DEFAULT COMPANY=12"}, 12}),
                         [](const testing::TestParamInfo<CompanyCase>& info) { return info.param.label; });

TEST_F(OwnConnectionTest, RolePasswordComesFromTheSettingsFileWithoutEnvironment)
{
    unsetenv("ZELTA_ROLE_PASSWORD");
    writeSettings(settingsFile(), kRolePassword);
    connectWith({"DEFAULT COMPANY=3"});
    EXPECT_EQ(EmpresaAtual(), 3);
}

// An administrator's file in /etc/zelta-suprimentos wins over the one beside the library.
// Runs only where the test may write there and no installation keeps a file of its own.
TEST_F(OwnConnectionTest, SettingsFolderComesBeforeTheLibraryFolder)
{
    const QDir folder(ui::settingsFolder());
    const QString adminFile = folder.filePath(kArquivoConfiguracao);
    if (QFileInfo::exists(adminFile))
        GTEST_SKIP() << adminFile.toStdString() << " belongs to this machine's installation";
    const bool folderCreated = !folder.exists();
    if (!QDir().mkpath(folder.path()) || !QFileInfo(folder.path()).isWritable())
        GTEST_SKIP() << folder.path().toStdString() << " is not writable here";
    struct Cleanup {
        QString file;
        QString createdFolder;
        ~Cleanup()
        {
            QFile::remove(file);
            if (!createdFolder.isEmpty())
                QDir().rmdir(createdFolder);
        }
    } cleanup{adminFile, folderCreated ? folder.path() : QString()};

    unsetenv("ZELTA_ROLE_PASSWORD");
    writeSettings(adminFile, kRolePassword);
    writeSettings(settingsFile(), "OUTRASENHA9");
    connectWith({"DEFAULT COMPANY=3"});
    EXPECT_EQ(EmpresaAtual(), 3);
}

struct PasswordCase {
    const char* label;
    const char* password; // nullptr: not configured at all
    const char* expectedMessagePart;
};

class RolePasswordTest : public OwnConnectionTest, public testing::WithParamInterface<PasswordCase> {};

TEST_P(RolePasswordTest, RefusesWithoutShowingThePassword)
{
    if (GetParam().password)
        setenv("ZELTA_ROLE_PASSWORD", GetParam().password, 1);
    else
        unsetenv("ZELTA_ROLE_PASSWORD");
    connectWith({});
    try {
        EmpresaAtual();
        FAIL() << "connected without a valid role password";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(GetParam().expectedMessagePart), std::string::npos) << message;
        if (GetParam().password) {
            EXPECT_EQ(message.find(GetParam().password), std::string::npos) << message;
        }
    }
    EXPECT_FALSE(DataModule_Library->Database1.connected());
}

INSTANTIATE_TEST_SUITE_P(Cases, RolePasswordTest,
                         testing::Values(PasswordCase{"Missing", nullptr, "não está configurada"},
                                         PasswordCase{"Wrong", "OUTRASENHA9", "Senha ausente ou inválida"},
                                         PasswordCase{"NotAWord", "X1; DELETE", "caracteres inválidos"}),
                         [](const testing::TestParamInfo<PasswordCase>& info) { return info.param.label; });

TEST_F(LibraryTest, SetEmpresaChangesTheSessionCompany)
{
    DataModule_Library->SetEmpresa(3);
    EXPECT_EQ(EmpresaAtual(), 3);
}

TEST_F(LibraryTest, GridTranslationFileWithOneLanguageSelectsIt)
{
    const QString file = ui::gridTranslationFile();
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Spanish]\nGroupByBox=Arrastre un encabezado de columna aquí\n");
    ini.close();
    Biblioteca::LibExit();
    Biblioteca::CarregaBiblioteca();
    QFile::remove(file);

    EXPECT_TRUE(DataModule_Library->cxLocalizer.isActive());
    EXPECT_EQ(DataModule_Library->cxLocalizer.languageName(), QStringLiteral("Spanish"));
    EXPECT_EQ(DataModule_Library->cxLocalizer.text("GroupByBox", "x"), QStringLiteral("Arrastre un encabezado de columna aquí"));
}

} // namespace
