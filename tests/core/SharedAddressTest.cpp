#include <gtest/gtest.h>

#include "storage/SharedAddress.h"

// An address splits into libpq's connection and the catalogue's name, and is shown without
// its password.
TEST(SharedAddress, SplitsTheCatalogueAndHidesThePassword) {
    EXPECT_FALSE(ParseSharedAddress("/home/ann/Films.invx"));
    EXPECT_FALSE(IsSharedAddress("Films.invx"));
    struct {
        const char* text;
        const char* connection;
        const char* catalogue;
        const char* shown;
    } cases[] = {
        {"postgresql://db.example/lib?catalogue=Films", "postgresql://db.example/lib", "Films",
         "postgresql://db.example/lib?catalogue=Films"},
        {"postgresql://ann:s3cret@db.example:5433/lib?sslmode=verify-full&catalogue=Club%20Films",
         "postgresql://ann:s3cret@db.example:5433/lib?sslmode=verify-full", "Club Films",
         "postgresql://ann@db.example:5433/lib?sslmode=verify-full&catalogue=Club%20Films"},
        {"postgres://localhost/x", "postgres://localhost/x", "", "postgres://localhost/x"},
        {"postgresql://h/db?password=hunter2&sslmode=require&catalogue=F", "postgresql://h/db?password=hunter2&sslmode=require",
         "F", "postgresql://h/db?sslmode=require&catalogue=F"},
        {"postgresql://h/db?catalogue=R%27%29%3B%20DROP", "postgresql://h/db", "R'); DROP",
         "postgresql://h/db?catalogue=R%27%29%3B%20DROP"},
    };
    for (const auto& c : cases) {
        const auto address = ParseSharedAddress(c.text);
        ASSERT_TRUE(address) << c.text;
        EXPECT_EQ(address->connection, c.connection);
        EXPECT_EQ(address->catalogue, c.catalogue);
        EXPECT_EQ(address->Display(), c.shown);
    }
}
