/*
 * Checks three flow rules against tables of inputs and expected results: the grade of a win,
 * whether a loss offers a continue, and the whole seconds a countdown shows. The grade cases form
 * a parameterised suite, so a failure carries its case name; the other two loop inside one test
 * and print their inputs.
 */
#include "game/flow/FlowRules.h"

#include <gtest/gtest.h>

#include <string>

namespace qx::test {
namespace {

struct GradeCase {
  const char* name;
  int lostCount;
  int shellsLeft;
  int maxShells;
  ShotGrade grade;
};

class GradeRule : public testing::TestWithParam<GradeCase> {};

TEST_P(GradeRule, GradesByShellsSpentAndLeft) {
  EXPECT_EQ(GradeFor(GetParam().lostCount, GetParam().shellsLeft, GetParam().maxShells), GetParam().grade);
}

// Shells spent are maxShells minus shellsLeft. Where two grades could fit, the spent count wins: 3
// left of 5 is two spent and gives Spare, while 3 left of 8 gives Safe. A lostCount above zero
// overrides both and gives Good even with 5 of 5 left.
INSTANTIATE_TEST_SUITE_P(Cases, GradeRule,
                         testing::Values(GradeCase{"NoneSpent", 0, 5, 5, ShotGrade::Strike},
                                         GradeCase{"OneSpentOfMany", 0, 9, 10, ShotGrade::Strike},
                                         GradeCase{"TwoSpent", 0, 3, 5, ShotGrade::Spare},
                                         GradeCase{"AllSpent", 0, 0, 5, ShotGrade::Lucky},
                                         GradeCase{"OneLeft", 0, 1, 5, ShotGrade::Safe},
                                         GradeCase{"ThreeLeft", 0, 3, 8, ShotGrade::Safe},
                                         GradeCase{"FourLeft", 0, 4, 10, ShotGrade::Good},
                                         GradeCase{"ContinuedIsGoodWhateverSpent", 1, 5, 5, ShotGrade::Good},
                                         GradeCase{"ContinuedTwiceWithNoneLeft", 2, 0, 5, ShotGrade::Good},
                                         GradeCase{"BonusShellsLeftOver", 0, 7, 5, ShotGrade::Strike}),
                         [](const testing::TestParamInfo<GradeCase>& param) {
                           // GoogleTest makes this string part of the test's name, so it must be
                           // unique and without spaces.
                           return std::string(param.param.name);
                         });

TEST(ContinueOffer, UnlimitedAndLimitedTables) {
  struct Case {
    int maxContinueCount;
    int lostCount;
    bool offered;
  };
  // A limit of -1 means no limit. Otherwise lostCount must be below the limit: under 2, a count of
  // 1 passes and 2 does not.
  const Case cases[] = {{-1, 0, true}, {-1, 1, true}, {-1, 7, true}, {2, 0, true},
                        {2, 1, true},  {2, 2, false}, {2, 3, false}, {0, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ContinueOffered(c.lostCount, c.maxContinueCount), c.offered)
        << "limit " << c.maxContinueCount << ", lost " << c.lostCount;
  }
}

TEST(CountdownSeconds, NearestWholeWithHalvesToEven) {
  struct Case {
    float remaining;
    int shown;
  };
  // Exact halves go to the even neighbour, so 4.5 and 3.5 both show 4.
  const Case cases[] = {{5.0f, 5}, {4.6f, 5}, {4.5f, 4},  {4.4f, 4}, {3.5f, 4},  {2.5f, 2},
                        {1.5f, 2}, {0.5f, 0}, {0.49f, 0}, {0.0f, 0}, {-0.3f, 0}, {-0.5f, 0}};
  for (const Case& c : cases) EXPECT_EQ(CountdownSeconds(c.remaining), c.shown) << c.remaining;
}

}  // namespace
}  // namespace qx::test
