// 計算 over the shared case table (tests/data/calculate_cases.tsv) and over texts too long to
// keep in a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/calculate_command.h"
#include "support/case_name.h"
#include "support/case_tables.h"

namespace aircoil {
namespace {

using testing_support::CaseName;

using cases::CalculateCase;

class Calculate : public testing::TestWithParam<CalculateCase> {};

TEST_P(Calculate, ShowsTheReadoutOrRefuses) {
    const CalculateCase& c = GetParam();
    const CalculateOutcome outcome = CalculateCommand(c.input.view());
    if (!c.expected) {
        EXPECT_FALSE(outcome) << "shows " << outcome->inductance << " and " << outcome->length;
    } else {
        ASSERT_TRUE(outcome) << "refused";
        EXPECT_EQ(outcome->inductance, c.expected->inductance);
        EXPECT_EQ(outcome->length, c.expected->length);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Calculate, testing::ValuesIn(cases::loadCalculateCases()),
                         CaseName());

// Long texts read in linear time and give the same results as their short forms.
std::vector<CalculateCase> longTexts() {
    const CoilReadout longCoil{.inductance = "13.2075", .length = "20."};
    return {
        {"refuses_ten_thousand_digit_wire", {"20", "2" + std::string(9999, '0'), "20"}, {}},
        {"skips_ten_thousand_blanks", {"20", std::string(9999, ' ') + "1", "20"}, longCoil},
        {"ignores_ten_thousand_letter_tail", {"20", "1" + std::string(9999, 'x'), "20"}, longCoil},
        {"reads_a_megabyte_of_threes",
         {"20", "0." + std::string(1 << 20, '3'), "20"},
         CoilReadout{.inductance = "2.1484", .length = "6.67"}},
    };
}

INSTANTIATE_TEST_SUITE_P(LongTexts, Calculate, testing::ValuesIn(longTexts()), CaseName());

}  // namespace
}  // namespace aircoil
