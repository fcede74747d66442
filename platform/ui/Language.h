#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace ui {

// The languages of the plug-in, numbered as the host passes them.
enum class Language { Portuguese = 1, Spanish = 2, English = 3 };

// Switches every open form between the languages at once. Portuguese is the source
// language of all texts; the others come from compiled Linguist catalogues. Each module
// registers its catalogue by resource prefix: ":/i18n/zelta" loads ":/i18n/zelta_es.qm"
// and ":/i18n/zelta_en.qm". Installing the translators makes Qt send LanguageChange to
// every widget, and each form re-applies its texts.
class LanguageDispatcher {
public:
    static LanguageDispatcher& instance();

    void addCatalogue(const QString& prefix);

    Language activeLanguage() const { return active_; }
    void setActiveLanguage(Language language);
    // Numbers outside 1..3 are refused.
    void setActiveLanguage(int number);

private:
    LanguageDispatcher();
    ~LanguageDispatcher();

    void removeTranslators();
    void installTranslators();

    Language active_ = Language::Portuguese;
    QStringList catalogues_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace ui
