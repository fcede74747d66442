#pragma once

#include "platform/ui/Form.h"
#include "ui_C_Form5.h"

class QAction;
class QToolButton;

// The bare frame of tool windows and result listings: the white toolbar and the area
// below it, which a descendant fills with its own Designer form (MontaAreaCliente).
class TF_Global_Form5 : public ui::Form {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

protected:
    void retranslate() override { baseUi.retranslateUi(this); }

    QWidget& ClientArea() const { return *baseUi.ClientArea; }

    Ui::TF_Global_Form5 baseUi;
};

// A tool window that closes with "&Sair" or Esc and moves on with Enter as the
// record editors do.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    void B_SairClick() { close(); }

protected:
    void retranslate() override;

    QToolButton* B_Sair;
    QAction* Sair1;
};
