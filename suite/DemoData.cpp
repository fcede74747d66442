#include "suite/DemoData.h"

#include "suite/Clock.h"
#include "suite/RawDb.h"
#include "suite/RolePassword.h"
#include "suite/Routines.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace suite {
namespace {

// Text and binary data both live in a std::string; this wrapper gives binary data its own type, so
// a Cell can tell them apart.
struct Blob {
    std::string bytes;
};
using Cell = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;
// Converts to a Cell in the monostate alternative, which bindCell writes as SQL NULL. A
// default-constructed Cell holds the same state.
constexpr std::monostate null{};

// Short spellings keep the many literal rows below readable.
std::int64_t n(std::int64_t value)
{
    // The parameter type has already widened an int to 64 bits, so the Cell gets its integer
    // alternative and the variant need not choose between integer and double.
    return value;
}

// The pointer must not be null, because std::string cannot be built from one. Optional text is
// passed as the null constant instead.
std::string s(const char* value)
{
    return value;
}

// Asks the variant for each alternative in turn and calls the matching bind. Parameter indexes
// start at 1, as in SQLite. The last branch takes the one alternative left, the empty one, so a
// new alternative added to Cell would be stored as NULL until it gets a branch here.
void bindCell(RawStatement& statement, int index, const Cell& cell)
{
    if (const auto* integer = std::get_if<std::int64_t>(&cell))
        statement.bind(index, *integer);
    else if (const auto* real = std::get_if<double>(&cell))
        statement.bind(index, *real);
    else if (const auto* text = std::get_if<std::string>(&cell))
        statement.bind(index, *text);
    else if (const auto* blob = std::get_if<Blob>(&cell))
        statement.bindBlob(index, blob->bytes);
    else
        statement.bindNull(index);
}

// Builds the statement with one placeholder per column: table T with A and B gives "INSERT INTO T
// (A, B) VALUES (?, ?)". Names are pasted in unchanged, so a name with special characters, such as
// USER#, must arrive already quoted.
std::string insertText(const std::string& table, const std::vector<std::string>& columns)
{
    std::string names;
    std::string marks;
    for (const auto& column : columns) {
        // An empty accumulator marks the first column, which gets no comma before it.
        names += (names.empty() ? "" : ", ") + column;
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
}

// Prepared once per table, so bulk rows cost one bind-and-step each.
class TableWriter {
public:
    // The column order given here fixes the order in which add() expects its cells. The statement
    // belongs to db, so the connection must stay open for as long as the writer lives.
    TableWriter(sqlite3* db, const std::string& table, std::initializer_list<const char*> columns)
        : statement_(db, insertText(table, std::vector<std::string>(columns.begin(), columns.end())))
    {
    }

    // Expects one cell per column, in the constructor's order; a NULL needs an explicit null cell.
    // The same statement serves every call, so this relies on run() leaving it ready for new
    // values.
    void add(std::initializer_list<Cell> cells)
    {
        int index = 1;
        for (const Cell& cell : cells)
            bindCell(statement_, index++, cell);
        statement_.run();
    }

private:
    RawStatement statement_;
};

// One row given as column -> value, for the wide parameter records.
void insertRecord(sqlite3* db, const std::string& table, const std::map<std::string, Cell>& values)
{
    // The map is walked twice, once for names and once for values. Both walks follow the same key
    // order, which is what pairs each value with its column. Columns absent from the map get the
    // table's default. The map must not be empty, or the INSERT would have no columns.
    std::vector<std::string> columns;
    for (const auto& entry : values)
        columns.push_back(entry.first);
    RawStatement statement(db, insertText(table, columns));
    int index = 1;
    for (const auto& entry : values)
        bindCell(statement, index++, entry.second);
    statement.run();
}

// A small uncompressed 24-bit bitmap of one colour: a valid company logo.
std::string bitmap(unsigned char red, unsigned char green, unsigned char blue)
{
    // A 16-pixel row takes 48 bytes and needs no padding, which the format would otherwise demand.
    // That gives 48 * 16 = 768 pixel bytes and, with headers of 14 and 40 bytes, a file of 822.
    // Another side length must keep rowBytes a multiple of 4 or add padding.
    constexpr int side = 16;
    constexpr int rowBytes = side * 3; // already a multiple of 4
    constexpr int pixelBytes = rowBytes * side;
    constexpr int fileBytes = 14 + 40 + pixelBytes;
    std::string bytes;
    // Bitmap numbers are little-endian, so the low byte goes first. put32 builds on this by
    // writing its low half first: 822 is 0x0336 and comes out as 36 03 00 00.
    auto put16 = [&](int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>((value >> 8) & 0xFF);
    };
    auto put32 = [&](int value) {
        put16(value & 0xFFFF);
        put16((value >> 16) & 0xFFFF);
    };
    // The 14-byte file header: signature, file size, a reserved field and the offset of the
    // pixels, which start right after both headers at byte 54.
    bytes += "BM";
    put32(fileBytes);
    put32(0);
    put32(14 + 40);
    // The 40-byte info header starts with its own size. Field order and widths are fixed by the
    // format, so no call here can be moved or dropped.
    put32(40);
    put32(side);
    put32(side);
    put16(1);
    put16(24);
    put32(0);
    put32(pixelBytes);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    // Pixels are stored blue, green, red, the reverse of the parameter order. 256 pixels of 3
    // bytes fill exactly the 768 bytes announced above. With a single colour, the order of the
    // rows does not matter.
    for (int pixel = 0; pixel < side * side; ++pixel) {
        bytes += static_cast<char>(blue);
        bytes += static_cast<char>(green);
        bytes += static_cast<char>(red);
    }
    return bytes;
}

// Indexed by company code modulo kCompaniesPerScale, so it must hold at least that many names.
const char* const kCompanyNames[] = {
    "Zelta Alimentos Ltda",          "Comercial Horizonte S/A",     "Indústria Paranaense de Embalagens Ltda",
    "Transportes Vale Verde Ltda",   "Agropecuária Santa Clara S/A", "Metalúrgica Três Irmãos Ltda",
    "Distribuidora Sul Brasil Ltda", "Cerâmica Boa Vista Ltda",     "Laticínios Serra Azul S/A",
    "Têxtil Nova Esperança Ltda",
};
// Fixed rows elsewhere name companies 1 to 3, and their warehouses and accounts, so a block must
// not shrink below what those rows use.
constexpr int kCompaniesPerScale = 10;

// Company 4 carries a logo that is not a bitmap, company 5 none at all.
constexpr int kCompanyWithInvalidLogo = 4;
constexpr int kCompanyWithoutLogo = 5;
// The demo user DEMO may not see company 2.
constexpr int kCompanyHiddenFromDemo = 2;

void seedCompanies(sqlite3* db, int companies)
{
    TableWriter empresa(db, "ZELTA_FIS.EMPRESA", {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO"});
    for (int code = 1; code <= companies; ++code) {
        // Codes start at 1 and the array at 0. Company 11 gets index 0, the first name again, and
        // the suffix below with its code keeps the two apart.
        std::string name = kCompanyNames[(code - 1) % kCompaniesPerScale];
        if (code > kCompaniesPerScale)
            name += " - Filial " + std::to_string(code);
        // The red part varies by company and wraps at 256: company 7 gives 280, stored as 24.
        Cell logo = Blob{bitmap(static_cast<unsigned char>(40 * code), 90, 160)};
        // This case and the next compare the full code, not the position within a block, so
        // company 14 has an ordinary bitmap even at a larger scale.
        if (code == kCompanyWithInvalidLogo)
            logo = Blob{"isto não é um bitmap"};
        if (code == kCompanyWithoutLogo)
            logo = null;
        empresa.add({n(code), name, logo});
    }
    // Company 3's accounts are usable by company 1 (and so on per block of ten).
    TableWriter filial(db, "ZELTA_FIS.FILIAL", {"CODIGO_EMPRESA", "CODIGO_EMPRESA_FILIAL"});
    // Runs once per block of ten: base 0 links 3 with 1, and base 10 links 13 with 11.
    for (int base = 0; base < companies; base += kCompaniesPerScale)
        filial.add({n(base + 3), n(base + 1)});
}

void seedUsers(sqlite3* db, int companies)
{
    TableWriter user(db, "SYS.\"USER$\"", {"\"USER#\"", "NAME", "\"TYPE#\""});
    TableWriter grant(db, "SYS.\"SYSAUTH$\"", {"\"GRANTEE#\"", "\"PRIVILEGE#\"", "\"SEQUENCE#\""});
    struct DemoUser {
        int id;
        const char* name;
        bool hasRole;
    };
    // Ids start at 3 because seedBaseData has already used 1 for the role and 2 for the owner
    // user. The last user gets no role and, further down, no company either.
    const DemoUser users[] = {
        {3, "DEMO", true},       {4, "COMPRADOR", true}, {5, "ALMOXARIFE", true},
        {6, "CONSULTA", true},   {7, "SEM_PAPEL", false},
    };
    for (const auto& demoUser : users) {
        // Type 1 marks a user, as for ZELTA in seedBaseData; the role row there has type 0.
        user.add({n(demoUser.id), s(demoUser.name), n(1)});
        // Privilege 1 is the id of the ZELTA_USER role. The user's id doubles as the sequence
        // number, the same pattern as in the base grant (2, 1, 2).
        if (demoUser.hasRole)
            grant.add({n(demoUser.id), n(1), n(demoUser.id)});
    }

    // Three users get every company, DEMO all but one, and COMPRADOR just the two added after the
    // loop. At scale 1 this makes 3 * 10 + 9 + 2 = 41 rows.
    TableWriter permission(db, "ZELTA.USUARIO_EMPRESA", {"USUARIO", "CODIGO_EMPRESA"});
    for (int code = 1; code <= companies; ++code) {
        for (const char* name : {"ZELTA", "ALMOXARIFE", "CONSULTA"})
            permission.add({s(name), n(code)});
        if (code != kCompanyHiddenFromDemo)
            permission.add({s("DEMO"), n(code)});
    }
    permission.add({s("COMPRADOR"), n(1)});
    permission.add({s("COMPRADOR"), n(3)});

    // Only the value 1 restricts: ALMOXARIFE may change records (NO_UPDATE 2).
    TableWriter restriction(db, "ZELTA.RESTRICAO_USUARIO", {"USUARIO", "NO_INSERT", "NO_UPDATE", "NO_DELETE"});
    restriction.add({s("ALMOXARIFE"), n(1), n(2), n(1)});
    // Leaves insert and delete null where the row above uses 2 for update, so the data holds two
    // different ways of not being 1.
    restriction.add({s("CONSULTA"), null, n(1), null});
}

// Writes the species first, then every combination of classification, operation and species, then
// three service-order types. Codes are handed out by a running counter, so loop nesting and array
// order determine them.
void seedMovementTypes(sqlite3* db, int scale)
{
    TableWriter especie(db, "ZELTA_MAT.ESPECIE",
                        {"CODIGO_ESPECIE", "DESCRICAO", "INCIDE_VALOR_CUSTO", "ATRIBUIR_VALOR_ZERO"});
    struct Species {
        int code;
        const char* name;
        int affectsCost;
        int zeroValue;
    };
    const Species species[] = {
        {1, "Compra para Estoque", 1, 0},
        {2, "Bonificação", 1, 1},
        {3, "Consumo Interno", 0, 0},
        {4, "Transferência sem Custo", 0, 1},
    };
    for (const auto& kind : species)
        especie.add({n(kind.code), s(kind.name), n(kind.affectsCost), n(kind.zeroValue)});

    TableWriter tipo(db, "ZELTA_MAT.TIPO_MOVIMENTACAO",
                     {"CODIGO_TIPO_MOVIMENTACAO", "DESCRICAO", "ESPECIE_RELACIONADA", "CODIGO_ESPECIE", "OPERACAO",
                      "CLASSIFICACAO", "ORDEM_SERVICO", "INFORMAR_ORDEM_SERVICO"});
    struct Classification {
        const char* code;
        const char* name;
    };
    const Classification classifications[] = {
        {"E", "Entrada"}, {"S", "Saída"}, {"D", "Devolução"}, {"V", "Venda"}};
    const Classification operations[] = {{"E", "entrada"}, {"S", "saída"}};
    // A block yields 4 * 2 * 4 = 32 types. Type 17 is the third classification, first operation,
    // first species: 2 * 8 + 0 * 4 + 1. seedParameters stores such codes (1, 5, 7, 17, 21, 22,
    // 29), so reordering these arrays silently changes what the parameters point to. Later blocks
    // repeat the names under new codes and leave the first 32 untouched.
    int code = 0;
    for (int block = 0; block < scale; ++block) {
        for (const auto& classification : classifications) {
            for (const auto& operation : operations) {
                for (const auto& kind : species) {
                    ++code;
                    const std::string name = std::string(classification.name) + " com " + operation.name + " - "
                                             + kind.name;
                    // The species is stored both by name and by code. The service-order rows below
                    // repeat this pair by hand, so their text and the 3 must stay in step with the
                    // species array.
                    tipo.add({n(code), name, s(kind.name), n(kind.code), s(operation.code),
                              s(classification.code), null, n(0)});
                }
            }
        }
    }
    // Industrial maintenance: only the first fits (service order 'I' and informed).
    tipo.add({n(++code), s("Saída para Ordem de Serviço Industrial"), s("Consumo Interno"), n(3), s("S"), s("S"),
              s("I"), n(1)});
    // Same as the row before except for the final 0. These extra types follow the last block: 33
    // to 35 at scale 1, 65 to 67 at scale 2.
    tipo.add({n(++code), s("Saída para Ordem de Serviço sem Informar"), s("Consumo Interno"), n(3), s("S"), s("S"),
              s("I"), n(0)});
    // Here the final column is 1 again but the service order is 'P', so each of the two
    // non-fitting rows misses exactly one of the conditions.
    tipo.add({n(++code), s("Saída para Ordem de Serviço Predial"), s("Consumo Interno"), n(3), s("S"), s("S"), s("P"),
              n(1)});
}

void seedTexts(sqlite3* db)
{
    TableWriter texto(db, "ZELTA.AUTO_TEXTO", {"ID_AUTO_TEXTO", "NOME", "ASSUNTO", "ID_PROCESSO_NOTIFICACAO"});
    // Ids come from the position in this list. seedParameters uses 5 for the monitoring text and 6
    // for the delivery deadline text, so new entries belong at the end.
    const std::pair<const char*, const char*> compras[] = {
        {"Cotação de Compra", "Pedido de cotação"},
        {"Ordem de Compra", "Envio de ordem de compra"},
        {"Processo de Compra Web", "Convite para cotação web"},
        {"Follow-Up de Entrega", "Pendências de entrega"},
        {"Monitoramento de Compras", "Prazos de compra excedidos"},
        {"Prazo de Entrega", "Prazo de entrega atingido"},
        {"Solicitação Aprovada", "Sua solicitação foi aprovada"},
        {"Solicitação Reprovada", "Sua solicitação foi reprovada"},
        {"Ordem de Compra Aprovada", "Ordem de compra aprovada"},
        {"Ordem de Compra Reprovada", "Ordem de compra reprovada"},
        {"Nota de Entrada Fechada", "Nota de entrada fechada"},
    };
    int id = 0;
    for (const auto& [name, subject] : compras)
        texto.add({n(++id), s(name), s(subject), n(2)});
    // Numbered from 20, clear of the list above, and tied to process 3 instead of 2. A filter on
    // the process therefore has rows to leave out.
    texto.add({n(20), s("Aviso de Título Vencido"), s("Título vencido"), n(3)});
    texto.add({n(21), s("Cobrança Amigável"), s("Lembrete de pagamento"), n(3)});
}

void seedPeople(sqlite3* db)
{
    TableWriter entidade(db, "ZELTA_VEN.ENTIDADE", {"ID_ENTIDADE", "RAZAO_SOCIAL", "FANTASIA", "ATIVA"});
    // Entities 1 to 4 are individuals and 5 to 8 are firms. Only this table carries the active
    // flag; employees and representatives reach it through ID_ENTIDADE. Each half has one inactive
    // entity, 4 and 8.
    const std::tuple<int, const char*, const char*, int> entities[] = {
        {1, "Ana Souza", "Ana", 1},
        {2, "Bruno Lima", "Bruno", 1},
        {3, "Diego Alves", "Diego", 1},
        {4, "Carla Dias", "Carla", 0},
        {5, "Representações Alfa Ltda", "Alfa Representações", 1},
        {6, "Beta Agentes Comerciais Ltda", "Beta Agentes", 1},
        {7, "Ômega Vendas Ltda", "Ômega", 1},
        {8, "Gama Representações Ltda", "Gama", 0},
    };
    for (const auto& [id, name, fantasy, active] : entities)
        entidade.add({n(id), s(name), s(fantasy), n(active)});

    // Employee codes and entity ids do not run in parallel: employee 3 is entity 4, which is
    // inactive, and employee 4 is entity 3. Code that mixes up the two keys will show the wrong
    // person.
    TableWriter funcionario(db, "ZELTA_RH.FUNCIONARIO", {"CODIGO_FUNCIONARIO", "NOME", "ID_ENTIDADE"});
    funcionario.add({n(1), s("Ana Souza"), n(1)});
    funcionario.add({n(2), s("Bruno Lima"), n(2)});
    funcionario.add({n(3), s("Carla Dias"), n(4)});
    funcionario.add({n(4), s("Diego Alves"), n(3)});

    // Representative n is entity n + 4, so the fourth one is inactive through entity 8.
    // seedParameters uses representative 1, whose entity is active.
    TableWriter representante(db, "ZELTA_FIN.REPRESENTANTE", {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "ID_ENTIDADE"});
    representante.add({n(1), s("Representações Alfa Ltda"), n(5)});
    representante.add({n(2), s("Beta Agentes Comerciais Ltda"), n(6)});
    representante.add({n(3), s("Ômega Vendas Ltda"), n(7)});
    representante.add({n(4), s("Gama Representações Ltda"), n(8)});

    TableWriter fornecedor(db, "ZELTA_MAT.FORNECEDOR", {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL"});
    const char* const suppliers[] = {"Secretaria da Fazenda do Estado", "Atacadista Central Ltda",
                                     "Embalagens Paraná S/A", "Química Industrial Ltda", "Papelaria Moderna Ltda"};
    // Suppliers are numbered 1 to 5 by their place in the array.
    int code = 0;
    for (const char* name : suppliers)
        fornecedor.add({n(++code), s(name)});
}

void seedSales(sqlite3* db)
{
    TableWriter layout(db, "ZELTA_VEN.LAYOUT_EXP", {"ID_LAYOUT_EXP", "DESCRICAO", "ATIVO"});
    // Layout 1 is the one company 1's parameters select. The third row is inactive and gives a
    // filter on ATIVO something to drop.
    layout.add({n(1), s("Etiqueta Padrão 10x5"), n(1)});
    layout.add({n(2), s("Etiqueta de Gôndola"), n(1)});
    layout.add({n(3), s("Etiqueta Antiga (inativa)"), n(0)});

    TableWriter categoria(db, "ZELTA_VEN.CATEGORIA_PEDIDO",
                          {"SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO", "ATIVA", "OPERACAO", "CATEGORIA_DEFAULT"});
    // Three categories share operation 'D': the default, a plain active one and an inactive one.
    // The 'V' row differs by operation, so both filters can be seen working.
    categoria.add({n(1), s("Devolução de Compra"), n(1), s("D"), n(1)});
    categoria.add({n(2), s("Devolução Simbólica"), n(1), s("D"), n(0)});
    categoria.add({n(3), s("Venda Normal"), n(1), s("V"), n(0)});
    categoria.add({n(4), s("Devolução Antiga (inativa)"), n(0), s("D"), n(0)});

    TableWriter tabela(db, "ZELTA_VEN.TABELA_PRECO",
                       {"SEQUENCIAL_TABELA_PRECO", "NUMERO_TABELA", "DESCRICAO", "CANCELADO"});
    // The flag here runs opposite to the ATIVO columns: 1 takes the row out of use. The internal
    // key (1) and the visible table number (100) are separate values.
    tabela.add({n(1), n(100), s("Tabela Padrão"), n(0)});
    tabela.add({n(2), n(200), s("Tabela Promocional"), n(0)});
    tabela.add({n(3), n(300), s("Tabela 2019 (cancelada)"), n(1)});

    TableWriter condicao(db, "ZELTA_VEN.CONDICAO_PAGAMENTO",
                         {"SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO"});
    // Payment codes are text, even "30", because others such as "30/60" are not numbers.
    condicao.add({n(1), s("AV"), s("À Vista")});
    condicao.add({n(2), s("30"), s("30 dias")});
    condicao.add({n(3), s("30/60"), s("30 e 60 dias")});

    TableWriter linha(db, "ZELTA_VEN.LINHA", {"SEQUENCIAL_LINHA", "CODIGO_LINHA", "DESCRICAO"});
    // seedMaterials computes line keys as a remainder of 4 plus 1, so keys 1 to 4 must all exist
    // here.
    linha.add({n(1), s("L01"), s("Linha Seca")});
    linha.add({n(2), s("L02"), s("Linha Refrigerada")});
    linha.add({n(3), s("L03"), s("Linha Congelados")});
    linha.add({n(4), s("L04"), s("Linha Institucional")});
}

void seedFinance(sqlite3* db)
{
    TableWriter especie(db, "ZELTA_FIN.ESPECIE_TITULO", {"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO"});
    // Key 1 of this table, and of the billing kinds and indexes below, is the value the common
    // parameters use for generated titles.
    especie.add({n(1), s("DP"), s("Duplicata")});
    especie.add({n(2), s("NF"), s("Nota Fiscal")});
    especie.add({n(3), s("AD"), s("Adiantamento")});
    especie.add({n(4), s("RC"), s("Recibo")});

    TableWriter cobranca(db, "ZELTA_FIN.ESPECIE_COBRANCA", {"ID_ESPECIE_COBRANCA", "DESCRICAO", "TIPO"});
    cobranca.add({n(1), s("Boleto Bancário"), s("CO")});
    cobranca.add({n(2), s("Carteira"), s("CA")});
    cobranca.add({n(3), s("Cheque Pré-datado"), s("CH")});
    cobranca.add({n(4), s("Pagamento à Vista"), s("AV")});
    cobranca.add({n(5), s("Depósito em Conta"), s("DP")});

    TableWriter baixa(db, "ZELTA_FIN.TIPO_BAIXA", {"CODIGO_TIPO_BAIXA", "DESCRICAO", "TIPO"});
    // The types cover 'N', 'S' and, in the fourth row, no type at all, so readers of TIPO must
    // cope with NULL. Company 1's parameters use code 1 for returns.
    baixa.add({n(1), s("Pagamento Normal"), s("N")});
    baixa.add({n(2), s("Baixa por Devolução"), s("N")});
    baixa.add({n(3), s("Cancelamento"), s("S")});
    baixa.add({n(4), s("Desconto Concedido"), null});

    TableWriter indice(db, "ZELTA_FIN.INDICE", {"CODIGO_INDICE", "DESCRICAO"});
    indice.add({n(1), s("Real")});
    indice.add({n(2), s("Dólar Americano")});
    indice.add({n(3), s("Euro")});

    TableWriter ocorrencia(db, "ZELTA_FIN.OCORRENCIA_PAGAR", {"ID_OCORRENCIA_PAGAR", "DESCRICAO", "TIPO_MODIFICACAO"});
    ocorrencia.add({n(1), s("Abatimento por Devolução"), s("A")});
    ocorrencia.add({n(2), s("Acréscimo de Juros"), s("J")});
    ocorrencia.add({n(3), s("Abatimento por Desconto"), s("A")});

    TableWriter objeto(db, "ZELTA_GER.OBJETO_CUSTO", {"CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO"});
    // Codes follow the position, so the only inactive object is number 5. The accounts in
    // seedAccounts link to 1, 2, 3 and 6, which are all active.
    const std::pair<const char*, int> costObjects[] = {
        {"Administração", 1}, {"Produção", 1}, {"Manutenção", 1}, {"Comercial", 1}, {"Projeto Encerrado", 0},
        {"Logística", 1},
    };
    int code = 0;
    for (const auto& [name, active] : costObjects)
        objeto.add({n(++code), s(name), n(active)});
}

// Per company: a small chart covering every account kind the editor checks.
void seedAccounts(sqlite3* db, int companies)
{
    TableWriter conta(db, "ZELTA_FIS.CONTA_CONTABIL",
                      {"CODIGO_CONTA_CONTABIL", "CONTA", "CLASSIFICACAO", "DESCRICAO", "ATIVA", "VISIVEL_FINANCEIRO",
                       "POSSUI_CENTRO_CUSTO", "CODIGO_EMPRESA", "CODIGO_CONTA_PAI"});
    TableWriter vinculo(db, "ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO", {"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"});
    TableWriter empenho(db, "ZELTA_GER.EMPENHO", {"CODIGO_EMPENHO", "DESCRICAO"});
    // A template row, repeated for every company. index and parent are positions within the chart
    // and become real codes only after the company's base is added; costObjects holds codes from
    // seedFinance as they are.
    struct Account {
        int index;
        const char* classification;
        const char* name;
        int active;
        int financial;
        int costCentre;
        int parent; // index of the parent, 0 for none
        std::vector<int> costObjects;
        bool commitment;
    };
    // Parents stand before their children, so a parent row is already inserted when a child refers
    // to it. The hierarchy comes from the parent column, not from the classification text: account
    // 9 hangs directly under 8, although the classification of account 10 is a prefix of its own.
    // Account 5 has a cost centre but an empty object list, unlike 3 and 4.
    const Account chart[] = {
        {1, "1", "Ativo Circulante", 1, 1, 0, 0, {}, false},
        {2, "1.1.01", "Adiantamentos a Fornecedores", 1, 1, 0, 1, {}, true},
        {3, "1.1.02", "Despesas Administrativas", 1, 1, 1, 1, {1}, true},
        {4, "1.1.03", "Despesas de Produção", 1, 1, 1, 1, {2, 3, 6}, true},
        {5, "1.1.04", "Despesas Comerciais", 1, 1, 1, 1, {}, true},
        {6, "1.1.05", "Conta Desativada", 0, 1, 0, 1, {}, false},
        {7, "1.1.06", "Conta Somente Contábil", 1, 0, 0, 1, {}, false},
        {8, "2", "Passivo Circulante", 1, 1, 0, 0, {}, false},
        {9, "2.1.01", "Fornecedores a Pagar", 1, 1, 0, 8, {}, false},
        {10, "2.1", "Obrigações Inativas", 0, 1, 0, 8, {}, false},
    };
    for (int company = 1; company <= companies; ++company) {
        // Each company owns a range of 100 codes, so a chart index must stay below 100. Account 2
        // of company 3 becomes 302, the value seedParameters stores for that company's titles.
        const std::int64_t base = static_cast<std::int64_t>(company) * 100;
        for (const auto& account : chart) {
            const std::int64_t code = base + account.index;
            // The visible account number uses a wider range: account 3 of company 1 has code 103
            // but number 1003.
            const std::int64_t number = static_cast<std::int64_t>(company) * 1000 + account.index;
            // Starts as NULL and stays so for the two root accounts, whose parent is 0.
            Cell parent;
            if (account.parent)
                parent = base + account.parent;
            conta.add({n(code), n(number), s(account.classification), s(account.name), n(account.active),
                       n(account.financial), n(account.costCentre), n(company), parent});
            for (int costObject : account.costObjects)
                vinculo.add({n(code), n(costObject)});
            // Commitments are keyed by the account number, not by the code: 1002 for company 1's
            // second account. Links to cost objects just above use the code.
            if (account.commitment)
                empenho.add({n(number), s(account.name)});
        }
    }
}

void seedMaterials(sqlite3* db, int companies, int scale)
{
    TableWriter almoxarifado(db, "ZELTA_MAT.ALMOXARIFADO", {"CODIGO_ALMOXARIFADO", "NOME", "CODIGO_EMPRESA"});
    for (int company = 1; company <= companies; ++company) {
        // Warehouse codes are the company times 10 plus 1 or 2: 11 and 12 for company 1, 101 and
        // 102 for company 10.
        almoxarifado.add({n(company * 10 + 1), s("Almoxarifado Central"), n(company)});
        almoxarifado.add({n(company * 10 + 2), s("Almoxarifado de Manutenção"), n(company)});
    }

    struct Family {
        int code;
        const char* name;
        int warehouse;
    };
    // The warehouse numbers follow that scheme, so families 1 to 3 sit in company 1, family 4 in
    // company 3 and family 5 in company 2.
    const Family families[] = {
        {1, "Matéria-Prima", 11}, {2, "Embalagens", 11}, {3, "Material de Manutenção", 12},
        {4, "Material de Escritório", 31}, {5, "Produtos Químicos", 21},
    };
    TableWriter familia(db, "ZELTA_MAT.FAMILIA", {"CODIGO_FAMILIA", "NOME", "CODIGO_ALMOXARIFADO"});
    for (const auto& family : families)
        familia.add({n(family.code), s(family.name), n(family.warehouse)});

    const char* const groups[] = {"Nacional", "Importado", "Descontinuado"};
    TableWriter grupo(db, "ZELTA_MAT.GRUPO", {"CODIGO_FAMILIA", "CODIGO_GRUPO", "NOME", "ATIVO", "SEQUENCIAL_LINHA"});
    for (const auto& family : families) {
        for (int code = 1; code <= 3; ++code) {
            // Only group 3 of family 2 is inactive. The third group of the other families stays
            // active despite its name.
            const bool active = !(family.code == 2 && code == 3);
            const Cell line = code == 1 ? Cell(n(family.code % 4 + 1)) : Cell(null);
            grupo.add({n(family.code), n(code), std::string(groups[code - 1]) + " - " + family.name,
                       n(active ? 1 : 0), line});
        }
    }

    const char* const items[] = {"Farinha de Trigo", "Caixa de Papelão", "Rolamento 6204", "Papel A4",
                                 "Soda Cáustica",    "Açúcar Cristal",   "Filme Stretch",  "Correia em V",
                                 "Caneta Azul",      "Detergente Neutro"};
    TableWriter material(db, "ZELTA_MAT.MATERIAL",
                         {"CODIGO_MATERIAL", "NOME", "CODIGO_FAMILIA", "CODIGO_GRUPO", "SITUACAO",
                          "CODIGO_ALMOXARIFADO"});
    // The warehouse formula in the loop stays within existing companies through the remainder. At
    // scale 1, material 4 gives (1 % 10 + 1) * 10 + 1 = 21, and material 40 wraps round to 11.
    const int materials = 200 * scale;
    for (int code = 1; code <= materials; ++code) {
        // The family changes with every material and the group with every fifth, so any 15
        // consecutive codes from 1 on cover all 15 pairs. Material 12, for instance, is family 2
        // and group 3, the inactive group.
        const int family = (code - 1) % 5 + 1;
        const int group = ((code - 1) / 5) % 3 + 1;
        // Every tenth material gets "I" instead of "D". Since ten is a multiple of five, these all
        // fall in family 5.
        const char* situation = code % 10 == 0 ? "I" : "D";
        // Every fourth material keeps its own warehouse; the others use the family's.
        const Cell warehouse = code % 4 == 0 ? Cell(n(((code / 4) % companies + 1) * 10 + 1)) : Cell(null);
        // The ten names repeat, and the appended code keeps them distinct. A name stays with one
        // family but moves through the groups: materials 1, 11 and 21 are in groups 1, 3 and 2.
        const std::string name = std::string(items[(code - 1) % 10]) + " " + std::to_string(code);
        material.add({n(code), name, n(family), n(group), s(situation), warehouse});
    }

    TableWriter motivo(db, "ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL", {"ID_MOTIVO_BLOQUEIO_MATERIAL", "DESCRICAO", "ATIVO", "TIPO"});
    // Types 'B' and 'L' share this table, and one 'B' reason is inactive, so a lookup has to
    // filter on both type and flag.
    motivo.add({n(1), s("Cadastro Incompleto"), n(1), s("B")});
    motivo.add({n(2), s("Aguardando Aprovação Fiscal"), n(1), s("B")});
    motivo.add({n(3), s("Motivo Antigo (inativo)"), n(0), s("B")});
    motivo.add({n(4), s("Liberação de Cadastro"), n(1), s("L")});
}

void seedProduction(sqlite3* db)
{
    TableWriter setor(db, "ZELTA_PCP.SETOR_INDUSTRIA", {"ID_SETOR_INDUSTRIA", "CODIGO_SETOR", "DESCRICAO", "ATIVO"});
    // The text code is separate from the numeric key. The third sector is inactive.
    setor.add({n(1), s("QUA"), s("Qualidade"), n(1)});
    setor.add({n(2), s("REC"), s("Recebimento"), n(1)});
    setor.add({n(3), s("ANT"), s("Setor Desativado"), n(0)});

    TableWriter motivo(db, "ZELTA_PCP.MOTIVO_BLOQUEIO",
                       {"ID_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO", "ATIVO", "TIPO"});
    // Mirrors the material reasons, with three 'B' rows, one of them inactive, and one 'L', but in
    // another table that also has a text code.
    motivo.add({n(1), s("CQ"), s("Análise de Qualidade"), n(1), s("B")});
    motivo.add({n(2), s("DOC"), s("Documentação Pendente"), n(1), s("B")});
    motivo.add({n(3), s("OLD"), s("Motivo Inativo"), n(0), s("B")});
    motivo.add({n(4), s("LIB"), s("Liberação"), n(1), s("L")});
}

void seedInconsistencies(sqlite3* db)
{
    TableWriter erro(db, "ZELTA_FIS.ERRO_CONTABILIZACAO",
                     {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"});
    // Dates are text in the format used by isoDate, with midnight as the time. All three rows
    // belong to company 1, so other companies have an empty listing.
    erro.add({n(1), s("2026-01-05 00:00:00"), n(1001), s("Nota de Entrada"), s("NF 4512"),
              s("Conta contábil do fornecedor não informada para a empresa 1.")});
    // The number 1003 in the message is the account number that seedAccounts gives company 1's
    // third account. It is plain text and will not follow a change there.
    erro.add({n(1), s("2026-01-05 00:00:00"), n(1002), s("Nota de Entrada"), s("NF 4513"),
              s("Objeto de custo obrigatório para a conta 1003 (Despesas Administrativas).")});
    erro.add({n(1), s("2026-01-06 00:00:00"), n(1003), s("Requisição"), s("REQ 88"),
              // Longer than the 250 characters the listing's grid shows.
              s("Histórico padrão inexistente para o tipo de movimentação 5. Verifique o cadastro de históricos "
                "contábeis e a parametrização da contabilização online do módulo de suprimentos; enquanto a "
                "configuração não for corrigida as movimentações deste tipo não serão contabilizadas e "
                "permanecerão pendentes na fila de integração contábil.")});
}

// What the scheduled jobs find to do, dated from today: company 1 has an open order
// past 80% of its delivery term and an old pending requisition; company 3 a purchase
// order and a requisition waiting longer than its monitoring hours, and a preventive
// maintenance within its reservation days.
void seedPurchasing(sqlite3* db)
{
    const double today = std::floor(serverNowDays(db)) + 8.0 / 24;
    const auto day = [today](int offset) { return isoDate(today + offset); };
    TableWriter ordem(db, "ZELTA_MAT.ORDEM_COMPRA",
                      {"NUMERO_ORDEM_COMPRA", "CODIGO_EMPRESA", "CODIGO_FORNECEDOR", "DATA_EMISSAO",
                       "DATA_PREVISTA_ENTREGA", "SITUACAO"});
    ordem.add({n(1), n(1), n(2), day(-10), day(1), s("A")});
    ordem.add({n(2), n(1), n(3), day(-2), day(20), s("A")});
    ordem.add({n(3), n(1), n(2), day(-30), day(-5), s("E")});
    ordem.add({n(4), n(3), n(4), day(-5), day(10), s("A")});

    TableWriter requisicao(db, "ZELTA_MAT.REQUISICAO",
                           {"NUMERO_REQUISICAO", "CODIGO_EMPRESA", "DATA_REQUISICAO", "TIPO", "SITUACAO",
                            "CODIGO_ALMOXARIFADO", "CODIGO_MATERIAL", "QUANTIDADE"});
    requisicao.add({n(1), n(1), day(-10), s("N"), s("P"), n(11), n(1), n(5)});
    requisicao.add({n(2), n(1), day(-1), s("N"), s("P"), n(11), n(2), n(2)});
    requisicao.add({n(3), n(1), day(-20), s("N"), s("A"), n(11), n(1), n(1)});
    requisicao.add({n(4), n(3), day(-3), s("N"), s("P"), n(31), n(5), n(10)});

    TableWriter preventiva(db, "ZELTA_MAT.PREVENTIVA_MATERIAL",
                           {"ID_PREVENTIVA", "CODIGO_EMPRESA", "DESCRICAO", "DATA_PREVISTA", "CODIGO_MATERIAL",
                            "QUANTIDADE"});
    preventiva.add({n(1), n(3), s("Troca de rolamentos da esteira 2"), day(3), n(3), n(4)});
    preventiva.add({n(2), n(3), s("Revisão do compressor de ar"), day(30), n(4), n(1)});
}

// Company 1: delivery notices on (job 1); company 3: preventive reservations (job 2)
// and purchase monitoring (job 200000).
void seedParameters(sqlite3* db)
{
    // Defaults copied for each company and then overridden. Several values are keys into rows
    // seeded elsewhere: 102 is account 2 of company 1, and the movement-type codes at the end
    // depend on the loop order in seedMovementTypes. If a key were listed twice, the map would
    // keep the first entry.
    const std::map<std::string, Cell> common = {
        {"PORTA_IMPRESSAO_ETIQUETAS", s("LPT1")}, {"DIAS_FUTUROS_ESTOQUE", n(30)},
        {"IMPRIME_ETIQUETA_COD_BARRA", n(0)},      {"ISENTA_IPI", n(0)},
        {"DESCONTO_AUTOMATICO_CUSTO", n(0)},       {"PERCENTUAL_DESCONTO_CUSTO", n(0)},
        {"UTILIZA_ALCADA_MINIMO", n(0)},           {"COMPRA_ATUALIZA_TABELA_PRECO", n(0)},
        {"ABATIMENTO_TITULO_DEVOLUCAO", n(0)},     {"UTILIZA_DEVOLUCAO_FUNCIONARIO", n(0)},
        {"EMPENHO_OBJETO_COMPRA_DIRETA", s("U")},  {"UTILIZA_LEITURA_CRACHA", n(0)},
        {"PERMITE_VARIOS_VENCEDORES", n(0)},       {"IMPRIME_VALE_FUNCIONARIO", n(0)},
        {"CONSIDERA_DESC_OC_NE", n(0)},            {"UNICA_SOLICITACAO_COMPRA_MAT", n(0)},
        {"FORMA_GERA_SOLICITACAO_COMPRA", s("O")}, {"DEVOLUCAO_CONSIDERA_DESCONTO", n(0)},
        {"UTILIZA_NOTIFY_FOLLOW_UP", n(0)},        {"PERMITE_OBJ_CUSTO_BEM_BAIXADO", n(0)},
        {"UTILIZA_PROCESSO_WEB", n(0)},            {"PERMITE_BAIXAR_DIVERGENCIA_NE", n(0)},
        {"MONITORAR_PROCESSA_COMPRA", n(0)},       {"REENVIAR_MONITORAR", n(0)},
        {"TAMANHO_MAXIMO_ANEXO", n(5)},            {"TIPO_TOLERANCIA_PRAZO_PAGTO", s("P")},
        {"VALOR_TOLERANCIA_PRAZO_PAGTO", n(0)},    {"GERAR_TITULO_RECEBER", n(1)},
        {"CODIGO_EMPRESA_LOCAL_TIT", n(1)},        {"CODIGO_INDICE_TIT", n(1)},
        {"CODIGO_CONTA_CONTABIL_TIT", n(102)},     {"ID_ESPECIE_COBRANCA_TIT", n(1)},
        {"SEQUENCIAL_ESPECIE_TITULO_TIT", n(1)},   {"CODIGO_REPRESENTANTE_TIT", n(1)},
        {"DIAS_VENCIMENTO", n(30)},                {"METODO_CALC_PRAZO_ENTREGA_OC", s("E")},
        {"IMPRIME_PRAZO_PGTO_OC", s("D")},         {"GERA_ADIANTAMENTO_DEVOLUCAO", n(0)},
        {"PERMITE_ALTERAR_DEV_FINANCEIRA", n(0)},  {"GERAR_OCORRENCIA", n(0)},
        {"DEVOLUCAO_FINANCEIRA_DEFAULT", s("TR")}, {"DEVOLUCAO_MT_PRIMA_DEFAULT", s("TR")},
        {"ENVIA_NOTIF_PRAZO_ENTREGA", n(0)},       {"NOTIF_SOLICITACAO_APROVADA", n(0)},
        {"NOTIF_PROCESSO_LIBERADO", n(0)},         {"NOTIF_NOTAENTRADA_FECHADA", n(0)},
        {"GERA_RESERVA_PREVENTIVA", n(0)},         {"DIAS_EXECUCAO_RESERVA", n(0)},
        {"UTILIZA_WORKFLOW_PRODUTOS", n(0)},       {"UTILIZA_NORMATIVA_BRC", n(0)},
        {"BRC_CONTROLE_QUALIDADE", n(0)},          {"FORMATO_CONDICAO_PAGAMENTO", n(0)},
        {"MARCAR_AUTO_NOTA_ENTRADA_DIFAL", n(0)},  {"GERAR_TITULO_PAGAR_DIFAL", n(0)},
        {"BUSCA_TIPO_IMPOSTO_DIFAL", s("N")},      {"PREFIXO_DOCUMENTO_DIFAL", s("DIFAL NF:")},
        {"DIA_VENCIMENTO_DIFAL", n(10)},           {"FATO_GERADOR_VENCIMENTO_DIFAL", s("C")},
        {"VENCIMENTO_PROXIMO_MES_DIFAL", n(1)},    {"ANTECIPA_VENCIMENTO_DIFAL", n(0)},
        {"CODIGO_BARRAS_SAIDA_MATERIAL", n(0)},    {"BLOQUEAR_REQUISI_ERRO_LEITURA", n(0)},
        {"REQUISICAO_SAIDA", n(5)},                {"APLICACAO_DIRETA", n(7)},
        {"ENTRADA_BALANCO", n(1)},                 {"DEVOLUCAO_ENTRADA", n(17)},
        {"TIPO_MOV_DEVOLUCAO_ENTRADA", n(21)},     {"TIPO_MOV_CANCEL_DEVOL_ENTRADA", n(17)},
        {"TIPO_MOV_CANCEL_DEVOL_SAIDA", n(22)},    {"TIPO_MOV_SAIDA_FATURAMENTO", n(29)},
    };

    // A full copy, so changes for one company do not reach the next. Company 1 keeps the common
    // title company and account, which are already its own.
    auto company1 = common;
    company1["ID_PARAMETRO_MATERIAIS"] = n(1);
    company1["CODIGO_EMPRESA"] = n(1);
    company1["ENVIA_NOTIF_PRAZO_ENTREGA"] = n(1);
    company1["ID_AUTO_TEXTO_PRAZO_ENTREGA"] = n(6);
    company1["TEMPO_ATINGIDO_PRAZOENTREGA"] = n(80);
    company1["HR_EXECUCAO_PRAZO_ENTREGA"] = s("07:00");
    // Must equal the JOB number of the delivery row inserted at the end of this function; the
    // parameter and the job are linked by this number alone.
    company1["NUMERO_JOB_PRAZO_ENTREGA"] = n(1);
    company1["ID_LAYOUT_ETQ_MATERIAL"] = n(1);
    company1["CODIGO_BAIXA_DEVOLUCAO"] = n(1);
    company1["CODIGO_BARRAS_SAIDA_MATERIAL"] = n(1);
    insertRecord(db, "ZELTA_MAT.PARAMETRO_MATERIAIS", company1);

    // Stays on the defaults, with both features switched off; only the title company and account
    // move to its own range (202).
    auto company2 = common;
    company2["ID_PARAMETRO_MATERIAIS"] = n(2);
    company2["CODIGO_EMPRESA"] = n(2);
    company2["CODIGO_EMPRESA_LOCAL_TIT"] = n(2);
    company2["CODIGO_CONTA_CONTABIL_TIT"] = n(202);
    insertRecord(db, "ZELTA_MAT.PARAMETRO_MATERIAIS", company2);

    auto company3 = common;
    company3["ID_PARAMETRO_MATERIAIS"] = n(3);
    company3["CODIGO_EMPRESA"] = n(3);
    company3["CODIGO_EMPRESA_LOCAL_TIT"] = n(3);
    company3["CODIGO_CONTA_CONTABIL_TIT"] = n(302);
    company3["GERA_RESERVA_PREVENTIVA"] = n(1);
    // Warehouse 32 is the second warehouse of company 3, by the scheme in seedMaterials.
    company3["ALMOXARIFADO_RESERVA"] = n(32);
    company3["DIAS_EXECUCAO_RESERVA"] = n(7);
    // The hour as a fraction of a day: 0.25 * 24 = 6, so 06:00. It agrees with NEXT_DATE and the
    // interval of job 2 below. Company 1's delivery hour, by contrast, is stored as the text
    // "07:00".
    company3["HR_EXECUCAO_RESERVA"] = 0.25;
    company3["NUMERO_JOB_RESERVA"] = n(2);
    company3["MONITORAR_PROCESSA_COMPRA"] = n(1);
    company3["ID_AUTO_TEXTO_MONITORAR"] = n(5);
    company3["QTD_HORAS_SOLICITACAO_URGENTE"] = n(4);
    company3["QTD_HORAS_SOLICITACAO_NORMAL"] = n(24);
    company3["QTD_HORAS_PROCESSO_COMPRA"] = n(48);
    company3["QTD_HORAS_REQUISICAO_MATERIAL"] = n(24);
    company3["EMAIL_DESTINATARIO"] = s("compras@zeltaalimentos.com.br");
    insertRecord(db, "ZELTA_MAT.PARAMETRO_MATERIAIS", company3);

    TableWriter faixa(db, "ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE",
                      {"ID_PARAMETRO_MATERIAIS", "ID_PARAM_COTACAO_PARTICIPANTE", "VALOR_INICIAL", "VALOR_FINAL",
                       "QUANTIDADE_PARTICIPANTE"});
    // Both value bands belong to parameter record 1. The second starts at 1000.01, a cent above
    // the end of the first, so at two decimals they neither overlap nor leave a gap.
    faixa.add({n(1), n(1), n(1), n(1000), n(3)});
    faixa.add({n(1), n(2), 1000.01, n(5000), n(4)});

    TableWriter usuario(db, "ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP",
                        {"ID_PARAMETRO_MATERIAIS_USUARIO", "USUARIO", "CODIGO_EMPRESA"});
    usuario.add({n(1), s("COMPRADOR"), n(1)});

    TableWriter codbarras(db, "ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS",
                          {"ID_MATERIAL_SAIDA_CODBARRAS", "CODIGO_EMPRESA", "CODIGO_MATERIAL", "TIPO_CODIGO_BARRA"});
    // Materials 1 and 2 get one row each with the two code types 0 and 1. Ids 1 and 2 are taken
    // here, which is why the sequence for this table starts at 3.
    codbarras.add({n(1), n(1), n(1), n(0)});
    codbarras.add({n(2), n(1), n(2), n(1)});

    // Takes the server clock, adds a day and keeps the first ten characters, the date: from
    // "2026-01-05 14:20:00" comes "2026-01-06". Each job adds its own hour, so every first run
    // lies in the future whatever the time of seeding.
    const std::string tomorrow = isoDate(serverNowDays(db) + 1).substr(0, 10);
    TableWriter job(db, "DBA_JOBS", {"JOB", "LOG_USER", "WHAT", "NEXT_DATE", "LAST_DATE", "INTERVAL"});
    // WHAT and INTERVAL are stored as text and not evaluated here, spacing included. LAST_DATE is
    // null because no job has run yet.
    job.add({n(1), s("ZELTA"),
             s(" begin   zelta.set_nls_parameters;     zelta_mat.pkg_ordem_compra.notificar_prazo_oc(1);    COMMIT;  "
               "      end;             "),
             tomorrow + " 07:00:00", null, s(" sysdate + 1")});
    job.add({n(2), s("ZELTA"),
             s(" begin      ZELTA_MAN.PKG_PREVENTIVA_EQUIPAMENTO.GERA_REQUISICAO_RESERVADO;     COMMIT;        end;  "
               "           "),
             tomorrow + " 06:00:00", null, s("trunc(SYSDATE) + 1 +  0.25")});
    // Number, body and interval come from shared constants rather than literals, so this row
    // follows any change made to them.
    job.add({n(kMonitoringJob), s("ZELTA"), s(kMonitoringJobBody), tomorrow + " 00:00:00", null,
             s(kMonitoringJobInterval)});
}

} // namespace

// Each demoStart is one above the highest id in the demo rows: three parameter records give 4.
// Adding a demo row to one of these tables means raising its start, or the first generated key
// will collide. The list is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<SuiteSequence>& suiteSequences()
{
    // The demo rows above use the values before demoStart.
    static const std::vector<SuiteSequence> sequences = {
        {"ZELTA_MAT.SQ_PARAMETRO_MATERIAIS", 4},
        {"ZELTA_MAT.SQ_PARAM_COTACAO_PARTICIPANTE", 3},
        {"ZELTA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO", 2},
        {"ZELTA_MAT.SQ_MATERIAL_SAIDA_CODBARRAS", 3},
    };
    return sequences;
}

void seedBaseData(sqlite3* db, const std::string& rolePassword)
{
    // The role takes id 1, which the grants here and in seedUsers refer to. The password goes in
    // as a hash, or as NULL when none was given.
    RawStatement role(db, "INSERT INTO SYS.\"USER$\" (\"USER#\", NAME, \"TYPE#\", PASSWORD) VALUES (1, 'ZELTA_USER', 0, ?)");
    if (rolePassword.empty())
        role.bindNull(1);
    else
        role.bind(1, hashRolePassword(rolePassword));
    role.run();
    // The owner user gets id 2 and, through the grant (2, 1, 2), the role inserted just above.
    executeScript(db, "INSERT INTO SYS.\"USER$\" (\"USER#\", NAME, \"TYPE#\") VALUES (2, 'ZELTA', 1);"
                         "INSERT INTO SYS.\"SYSAUTH$\" (\"GRANTEE#\", \"PRIVILEGE#\", \"SEQUENCE#\") VALUES (2, 1, 2);"
                         "INSERT INTO ZELTA.CONFIG_ZELTA (FAIXA_NUMERICA_ATIVAR, ATIVA_CAD_PRODUTO_SUPRIMENTO, "
                         "PLANO_CONTAS_UNIFICADO) VALUES (0, 1, 1);");
}

void seedDemoData(sqlite3* db, int scale)
{
    const int companies = kCompaniesPerScale * scale;
    seedCompanies(db, companies);
    seedUsers(db, companies);
    seedMovementTypes(db, scale);
    seedTexts(db);
    seedPeople(db);
    seedSales(db);
    seedFinance(db);
    seedAccounts(db, companies);
    seedMaterials(db, companies, scale);
    seedProduction(db);
    seedInconsistencies(db);
    seedParameters(db);
    seedPurchasing(db);
}

} // namespace suite
