/*
 * Checks how a building catalogue comes out of a file or a string, and what is left in ErrorLog
 * when the input is bad. One test reads the shipped data from its default path; the others feed in
 * damaged entries and sources that cannot be used at all. In each failing case loading still
 * returns a catalogue, with the affected buildings at an infinite price and zero income.
 */
#include "progression/BuildingCatalogue.h"

#include "support/QuietLog.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using BuildingCatalogueLoad = QuietLog;

TEST_F(BuildingCatalogueLoad, ShippedCatalogueHoldsTheSixteenBuildings) {
    const BuildingCatalogue catalogue = BuildingCatalogue::Load(BuildingCatalogue::DefaultPath());
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
    EXPECT_EQ(catalogue.buildings[0].name, "Farm");
    EXPECT_DOUBLE_EQ(catalogue.buildings[0].priceBase, 4.0);
    EXPECT_DOUBLE_EQ(catalogue.buildings[0].revenueBase, 0.1);
    EXPECT_EQ(catalogue.buildings[15].name, "Treasury");
    EXPECT_DOUBLE_EQ(catalogue.buildings[15].priceBase, 4.23e58);
    EXPECT_DOUBLE_EQ(catalogue.buildings[15].revenueBase, 7.89e28);
    for (std::size_t id = 1; id < catalogue.buildings.size(); ++id) {
        // Each building costs more and earns more than the one before it.
        EXPECT_GT(catalogue.buildings[id].priceBase, catalogue.buildings[id - 1].priceBase) << id;
        EXPECT_GT(catalogue.buildings[id].revenueBase, catalogue.buildings[id - 1].revenueBase) << id;
    }
}

TEST_F(BuildingCatalogueLoad, BadEntryCanNeverBeBoughtAndIsNamedInTheLog) {
    const BuildingCatalogue catalogue = BuildingCatalogue::Parse(
        R"({"buildings": [{"name": "Farm", "priceBase": 4, "revenueBase": 0.1},
                          {"name": "Lumberyard", "priceBase": 0, "revenueBase": 1},
                          {"name": "Mine", "revenueBase": 7},
                          {"priceBase": 5, "revenueBase": 7, "colour": "red"}]})",
        "b.json");
    EXPECT_DOUBLE_EQ(catalogue.buildings[0].priceBase, 4.0);
    for (std::size_t id = 1; id < catalogue.buildings.size(); ++id) {
        // No finite amount of gold reaches an infinite price. The loop covers the rejected entries
        // 1 to 3 and also 4 to 15, which the list does not supply.
        EXPECT_TRUE(std::isinf(catalogue.buildings[id].priceBase)) << id;
        EXPECT_EQ(catalogue.buildings[id].revenueBase, 0.0) << id;
    }
    // A refused price does not cost the entry its name.
    EXPECT_EQ(catalogue.buildings[1].name, "Lumberyard");
    EXPECT_TRUE(ErrorLog::Contains("needs exactly 16 buildings, has 4"));
    EXPECT_TRUE(ErrorLog::Contains("(b.json, building 1): 'priceBase' must be a number above 0"));
    EXPECT_TRUE(ErrorLog::Contains("(b.json, building 2): lacks 'priceBase'"));
    // Entry 3 has two faults and both are expected, so checking goes on after the first.
    EXPECT_TRUE(ErrorLog::Contains("(b.json, building 3): has an unknown field 'colour'"));
    EXPECT_TRUE(ErrorLog::Contains("(b.json, building 3): lacks 'name'"));
}

TEST_F(BuildingCatalogueLoad, UnreadableCatalogueLeavesEveryBuildingUnbuyable) {
    // Three different failures: a missing file, JSON cut off after its first brace, and valid JSON
    // whose root is a list instead of an object.
    for (const BuildingCatalogue& catalogue :
         {BuildingCatalogue::Load("/no/such/buildings.json"), BuildingCatalogue::Parse("{", "broken.json"),
          BuildingCatalogue::Parse("[]", "list.json")}) {
        EXPECT_TRUE(std::isinf(catalogue.buildings[0].priceBase));
        EXPECT_EQ(catalogue.buildings[0].revenueBase, 0.0);
    }
    EXPECT_TRUE(
        ErrorLog::Contains("Bad building catalogue (/no/such/buildings.json): the file cannot be read"));
    EXPECT_TRUE(ErrorLog::Contains("Bad building catalogue (list.json): needs a 'buildings' list"));
}

} // namespace
} // namespace vellomir
