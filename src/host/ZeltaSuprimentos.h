#pragma once

// The exports of libzelta_suprimentos.so, called by the host in this order:
// DBSync, ex_F_Parametros_Materiais (any number of times), LibExit; then the
// host unloads the library. The host creates its QApplication before it loads
// the library. Errors reach the host as C++ exceptions (std::exception).

extern "C" {

// `sessao_host` points to the host's std::shared_ptr<sql::Connection> (its open
// session on the suite database); the library shares that session and never
// closes it. The host keeps the pointer valid until LibExit. The other two
// arguments are the host's and are not used.
void DBSync(void* ignorado1, void* sessao_host, void* ignorado2);

// Non-zero `modal` waits until the form closes; the first argument is not used.
void ex_F_Parametros_Materiais(void* ignorado, unsigned char modal);

void LibExit(void);

} // extern "C"

using TDBSync = decltype(&DBSync);
using TEx_F_Parametros_Materiais = decltype(&ex_F_Parametros_Materiais);
using TLibExit = decltype(&LibExit);
