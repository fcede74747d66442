/*
 * Checks how parameter names are read out of SQL text, and how values and types survive a new
 * statement or a new value.
 */
#include <gtest/gtest.h>

#include "platform/data/Error.h"
#include "platform/data/Params.h"

using namespace data;

namespace {

TEST(Params, NamesComeOnceInOrderOutsideLiteralsAndComments)
{
    // Case is ignored and the first spelling wins, so :empresa adds nothing to Empresa; := and the
    // colon in '12:30' start no name.
    const auto names = Params::namesIn(
        "SELECT ':NOT_ME', \":nor_me\" FROM T /* :comment */ -- :line\n"
        "WHERE A = :Empresa AND B = :1 AND C = :empresa AND D = :OLD_X#$ AND E := 1 AND F = TO_DATE('12:30','HH24:MI')");
    EXPECT_EQ(names, (std::vector<std::string>{"Empresa", "1", "OLD_X#$"}));
}

TEST(Params, DerivingAgainKeepsValuesOfNamesThatRemain)
{
    Params params;
    params.deriveFrom("select * from t where a = :A and b = :B");
    params.byName("a").setAsInteger(5);
    Param* kept = params.find("A");
    params.byName("B").setAsString("x");
    params.deriveFrom("select * from t where a = :a and c = :C");
    ASSERT_EQ(params.size(), 2u);
    // The same object survives, not a copy, so a pointer taken before the statement changed stays
    // usable.
    EXPECT_EQ(params.find("A"), kept);
    EXPECT_EQ(params.byName("A").asInteger(), 5);
    EXPECT_EQ(params.byName("A").dataType(), FieldType::Integer);
    EXPECT_FALSE(params.byName("C").isBound());
    EXPECT_EQ(params.find("B"), nullptr);
    EXPECT_THROW(params.byName("B"), Error);
}

TEST(Params, SetValueKeepsAChosenTypeAndTypedSettersChangeIt)
{
    Param p("X", FieldType::Float);
    p.setValue(Variant("1,5"));
    EXPECT_EQ(p.dataType(), FieldType::Float);
    p.setAsString("abc");
    EXPECT_EQ(p.dataType(), FieldType::String);
    Param untyped("Y");
    untyped.setValue(Variant(3));
    EXPECT_EQ(untyped.dataType(), FieldType::Integer);
    untyped.clear();
    // Null counts as a value here; a parameter never set is unbound instead.
    EXPECT_TRUE(untyped.isBound());
    EXPECT_TRUE(untyped.isNull());
}

} // namespace
