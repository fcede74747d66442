// zelta_ui_gallery [--language N] [--screenshot DIR]
// Shows the gallery form over a fresh demo database. With --screenshot it renders
// every page in every language to DIR/galeria_<language>_<page>.png and exits; it
// needs no display then.

#include "DemoDatabase.h"
#include "GalleryForm.h"

#include "apps/common/Arguments.h"
#include "apps/common/Headless.h"
#include "apps/common/QtCommandLine.h"
#include "platform/data/Database.h"
#include "platform/ui/Language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

namespace {

struct Options {
    int language = 1;
    QString screenshots;
};

// The options of the command line; nullopt when it asked for --help (printed).
std::optional<Options> parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                      QStringLiteral("N"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Write the pages as PNG files to DIR and exit."),
                      QStringLiteral("DIR")});
    if (!tool::parseOptions(parser, arguments, "zelta_ui_gallery"))
        return std::nullopt;
    Options options;
    options.language = static_cast<int>(
        tool::integerArgument("--language", parser.value(QStringLiteral("language")).toStdString(), 1, 3));
    options.screenshots = parser.value(QStringLiteral("screenshot"));
    return options;
}

// `language` must be 1 to 3, the numbers of the --language option; the array counts from 0, so 2
// gives codes[1], "es".
const char* languageCode(int language)
{
    static const char* const codes[] = {"pt", "es", "en"};
    return codes[language - 1];
}

void saveScreenshots(GalleryForm& form, const QString& folder)
{
    // mkpath also succeeds when the folder already exists, so a second run writes over the images
    // of the first.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    form.show();
    for (int language = 1; language <= 3; ++language) {
        ui::LanguageDispatcher::instance().setActiveLanguage(language);
        for (int page = 0; page < form.ui.PageControl1->count(); ++page) {
            form.ui.PageControl1->setCurrentIndex(page);
            // Nothing else runs the event loop here, so the layout and paint events queued by the
            // language and page changes are handled before the grab.
            QApplication::processEvents();
            // Page numbers in the names start at 1: the first page in Spanish is galeria_es_1.png.
            const QString file = QDir(folder).filePath(
                QStringLiteral("galeria_%1_%2.png").arg(QLatin1String(languageCode(language))).arg(page + 1));
            if (!form.grab().save(file))
                throw std::runtime_error("cannot write " + file.toStdString());
            std::cout << file.toStdString() << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<Options> options;
    try {
        options = parseOptions(tool::argumentList(argc, argv));
    } catch (const tool::UsageError& e) {
        std::cerr << "zelta_ui_gallery: " << e.what() << "\n(zelta_ui_gallery --help lista as opções)\n";
        return 2;
    }
    if (!options)
        return 0;
    if (!options->screenshots.isEmpty())
        tool::useOffscreenPlatform();
    else if (tool::displayMissing()) {
        std::cerr << "zelta_ui_gallery: needs a display (DISPLAY); without one, run it with xvfb-run or write the "
                     "pages as PNG files with --screenshot DIR\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zelta"));

    try {
        QTemporaryDir folder;
        if (!folder.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        data::Database database("Data_Base");
        database.attach(createDemoDatabase(folder.path().toStdString()));

        GalleryForm form;
        if (!options->screenshots.isEmpty()) {
            saveScreenshots(form, options->screenshots);
            return 0;
        }
        ui::LanguageDispatcher::instance().setActiveLanguage(options->language);
        form.show();
        return app.exec();
    } catch (const std::exception& e) {
        std::cerr << "zelta_ui_gallery: " << e.what() << '\n';
        return 1;
    }
}
