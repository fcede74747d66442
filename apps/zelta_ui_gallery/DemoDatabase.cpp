/*
 * Opens MAIN.db in the given folder, creates and fills two small tables through one execute call,
 * and hands the open connection to the caller. The script creates its tables unconditionally, so
 * it expects a database that does not have them yet.
 */
#include "DemoDatabase.h"

#include "platform/sql/Connection.h"

std::shared_ptr<sql::Connection> createDemoDatabase(const std::string& folder)
{
    auto connection = sql::Connection::open(folder + "/MAIN.db", {}, "GALERIA");
    // The second row has ATIVO 0 and null HORA and OBSERVACAO, so the controls can also be seen
    // inactive and empty.
    connection->execute(
        "CREATE TABLE EMPRESA_DEMO (CODIGO_EMPRESA NUMBER PRIMARY KEY, NOME VARCHAR2(60));"
        "INSERT INTO EMPRESA_DEMO VALUES (1, 'Zelta Indústria Ltda.');"
        "INSERT INTO EMPRESA_DEMO VALUES (2, 'Zelta Comércio S.A.');"
        "INSERT INTO EMPRESA_DEMO VALUES (3, 'Filial Porto Alegre');"
        "CREATE TABLE DEMO_GALERIA (ID NUMBER PRIMARY KEY, NOME VARCHAR2(40), PORTA VARCHAR2(10),"
        " CODIGO_EMPRESA NUMBER, ATIVO NUMBER, TIPO VARCHAR2(1), DATA_CADASTRO DATE, HORA VARCHAR2(5),"
        " DIAS NUMBER, VALOR NUMBER, OBSERVACAO VARCHAR2(400));"
        "INSERT INTO DEMO_GALERIA VALUES (1, 'Parafuso sextavado', 'LPT1', 1, 1, 'E',"
        " TO_DATE('15/03/2024', 'DD/MM/YYYY'), '06:30', 30, 1234.5, 'Entrega semanal.');"
        "INSERT INTO DEMO_GALERIA VALUES (2, 'Arruela lisa', 'COM1', 2, 0, 'V',"
        " TO_DATE('02/09/2025', 'DD/MM/YYYY'), NULL, 5, 12.75, NULL)");
    return connection;
}
