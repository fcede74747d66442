#pragma once

#include "src/framework/U_Relatorio_Default.h"

// The page frame of the newer screens: the same parts as TF_Relatorio_Default, the
// title in Arial on white and the rule of the foot under its texts.
class TF_Relatorio_Default5 : public TRelatorio {
public:
    TF_Relatorio_Default5();

protected:
    void QuickRepBeforePrint() { CarregaLogotipo(); }
};
