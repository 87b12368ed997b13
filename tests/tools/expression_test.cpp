/*
 * Checks the expressions in picture names and attributes, and the tables that give a family its
 * members.
 */
#include "picture_exporter/error.h"
#include "picture_exporter/expression.h"

#include <gtest/gtest.h>

namespace art {
namespace {

// Values are kept as text: {code} prints 07, while {code+1} reads it as 7 and gives 8.
const Member third{{"n", "3"}, {"coat", "#f66"}, {"code", "07"}};

TEST(PictureExpression, IsWorkedOutInsideText)
{
    // Angles are in degrees. The last colon starts the padding, which applies to the whole result:
    // 3 * 4 becomes 012.
    const std::pair<const char*, const char*> cases[] = {
        {"toy {n}_{n+1}.png", "toy 3_4.png"},
        {"{1+n*2} {(1+n)*2} {10-n-2} {7%n} {-n/2}", "7 8 5 1 -1.5"},
        {"{sin(n*60)} {20*cos(n*60)} {1/n}", "0 -20 0.3333"},
        {"{min(n,2)} {max(n,2,9)} {abs(1-n)} {floor(n/2)}", "2 9 2 1"},
        {"{n>=3 && n<4} {n!=3 || !n} {n<=2}", "1 0 0"},
        {"{n==1 ? 'red' : n==3 ? coat : 'blue'}", "#f66"},
        {"{n:02} {n>2 ? n*4 : 1:03} {code} {code+1}", "03 012 07 8"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(substitute(text, third), expected) << text;
}

TEST(PictureExpression, RejectsWhatItCannotWorkOut)
{
    for (const char* text : {"{m}", "{n+}", "{n n}", "{(n}", "{n", "{coat*2}", "{tan(n)}", "{n/0}", "{}"})
        EXPECT_THROW(substitute(text, third), Error) << text;
}

TEST(PictureFamily, HasOneMemberForEachRowOfItsTable)
{
    const std::vector<Member> expected{
        {{"n", "2"}, {"coat", "rgb(1,2,3)"}}, {{"n", "1"}, {"coat", "#6c6"}}, {{"n", "7"}, {"coat", "url(#sun)"}}};
    // Ranges may run downwards, and commas inside brackets do not split a value.
    EXPECT_EQ(parseFamily("n=2..1,7; coat=rgb(1,2,3), #6c6,url(#sun);"), expected);
    for (const char* table : {"n=1..3; coat=red,blue", "n=1..x", "1..3"})
        EXPECT_THROW(parseFamily(table), Error) << table;
}

} // namespace
} // namespace art
