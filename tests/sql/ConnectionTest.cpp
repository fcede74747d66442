#include "TestDatabase.h"

#include "platform/sql/Error.h"
#include "platform/sql/Routines.h"

namespace {

using sql::Value;

class ConnectionTest : public TestDatabase {
protected:
    void SetUp() override
    {
        TestDatabase::SetUp();
        db->execute("CREATE TABLE ZELTA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER, RAZAO_SOCIAL VARCHAR2(60));"
                    "INSERT INTO ZELTA_FIS.EMPRESA VALUES (5, 'Cinco Ltda');"
                    "INSERT INTO ZELTA_FIS.EMPRESA VALUES (12, 'Doze SA');"
                    "CREATE TABLE ZELTA.CLAUSULA_IN (CHAVE NUMBER, NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(100))");
        sql::registerFunction("ZELTA.PERMISSAO_EMPRESA", 1, [](sql::Connection&, const std::vector<Value>& a) {
            return Value{std::int64_t{std::get<std::int64_t>(a[0]) == 5 ? 1 : 0}};
        });
    }

    long long count(const std::string& table) { return std::get<std::int64_t>(scalar("select count(*) from " + table)); }
};

TEST_F(ConnectionTest, RunsTheCompanyListAsTheOriginalShowsIt)
{
    const auto r = rows("select /*PRG #4773*/ codigo_empresa, razao_social nome,\n"
                        "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
                        "from zelta_fis.empresa\n"
                        "where ZELTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
                        "order by empresa.razao_social");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][2], Value{std::string("( 05) Cinco Ltda")});
}

TEST_F(ConnectionTest, ReturnsColumnNamesUpperCaseUnlessQuotedAndDeclaredTypes)
{
    db->execute("create table zelta.t (d date, n number)");
    sql::Statement st = db->prepare("select d, n valor, d \"Data\", n + 1 from zelta.t");
    EXPECT_EQ(st.columnName(0), "D");
    EXPECT_EQ(st.columnName(1), "VALOR");
    EXPECT_EQ(st.columnName(2), "Data");
    EXPECT_EQ(st.columnDeclType(0), "DATE");
    EXPECT_EQ(st.columnDeclType(1), "NUMBER");
    EXPECT_EQ(st.columnDeclType(3), "");
}

TEST_F(ConnectionTest, DeletesWithoutFromAndCountsTheRows)
{
    db->execute("insert into zelta.clausula_in (chave, numero) values (1, 10);"
                "insert into zelta.clausula_in (chave, numero) values (1, 11);"
                "insert into zelta.clausula_in (chave, numero) values (2, 12)");
    sql::Statement st = db->prepare("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave");
    EXPECT_EQ(st.parameterNames(), std::vector<std::string>{"CHAVE"});
    st.bind("chave", std::int64_t{1});
    EXPECT_FALSE(st.step());
    EXPECT_EQ(st.changes(), 2);
    EXPECT_EQ(count("zelta.clausula_in"), 1);
}

} // namespace
