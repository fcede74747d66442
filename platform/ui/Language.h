#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTranslator;
class QWidget;

namespace ui {

// The languages of the plug-in, numbered as the host passes them.
enum class Language { Portuguese = 1, Spanish = 2, English = 3 };

// Switches every open form between the languages at once. Portuguese is the source
// language of all texts; the others come from compiled Linguist catalogues. Each module
// registers its catalogue by resource prefix: ":/i18n/zelta" loads ":/i18n/zelta_es.qm"
// and ":/i18n/zelta_en.qm". Installing the translators makes Qt send LanguageChange to
// every widget, and each form, tab and inner page re-applies its texts through its
// Retranslation.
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

// The one way a widget follows the language: `retranslate` re-applies its texts (its
// Designer texts and any set by code) whenever the language changes. A child of the
// widget, so it lives as long as the widget does.
class Retranslation : public QObject {
public:
    Retranslation(QWidget& widget, std::function<void()> retranslate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> retranslate_;
};

} // namespace ui
