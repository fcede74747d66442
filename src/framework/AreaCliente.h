#pragma once

#include <QWidget>

// A base form's Designer file leaves the area under its toolbar (`ClientArea`) to the
// descendant's own Designer form, a plain widget form; that form's title is the
// window's caption. Call again from the descendant's retranslate().
template <class ClientUi>
void MontaAreaCliente(QWidget& area, ClientUi& client)
{
    client.setupUi(&area);
    area.window()->setWindowTitle(area.windowTitle());
}

template <class ClientUi>
void TraduzAreaCliente(QWidget& area, ClientUi& client)
{
    client.retranslateUi(&area);
    area.window()->setWindowTitle(area.windowTitle());
}
