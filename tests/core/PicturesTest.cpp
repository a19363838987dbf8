/*
 * Follows a picture name from an item to the screen: the browser lists a folder and turns an entry
 * back into a name, the path function joins that name to the folder, and the fit function computes
 * where the picture lands in its frame. The browser tests use real files in a temporary folder, so
 * a deletion is checked on disk as well. An empty name means no picture, and an empty path means
 * the name leads to nothing that may be shown.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "pictures/PictureBrowser.h"
#include "pictures/PicturePath.h"
#include "pictures/PictureFit.h"

TEST(PictureFit, PortraitLandscapeAndEnlarging) {
    struct Case {
        int w, h, frameW, frameH;
        int x, y, width, height;
    } cases[] = {
        {400, 100, 200, 200, 0, 75, 200, 50},   // landscape: full width, strips above and below
        {50, 50, 300, 200, 50, 0, 200, 200},    // square, enlarged: full height, strips left and right
        {100, 400, 200, 200, 75, 0, 50, 200},   // portrait: full height
        {100, 150, 300, 100, 117, 0, 66, 100},  // portrait in a wide frame
        {300, 200, 60, 30, 7, 0, 45, 30},       // landscape too high: full height
    };
    // Sizes and margins round down. 100x150 in 300x100 takes height 100, so the width is
    // 100*100/150 = 66 and x is (300-66)/2 = 117. For 300x200 in 60x30, full width would need
    // height 40, so the height of 30 decides and the width becomes 45.
    for (const Case& c : cases) {
        const SPictureRect r = FitPicture(c.w, c.h, c.frameW, c.frameH);
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}), (std::vector<int>{c.x, c.y, c.width, c.height}))
            << c.w << "x" << c.h << " in " << c.frameW << "x" << c.frameH;
    }
    EXPECT_EQ(FitPicture(0, 10, 100, 100).width, 0);
}

TEST(PictureBrowser, ListsMatchingFilesSortedWithTheNoImageEntry) {
    CTempFolder folder;
    for (const char* name : {"beta.JPG", "alpha.png", "alphabet.jpg", "notes.txt", "Zeta.gif"})
        WriteBytes(folder.File(name), "x");
    // Patterns and sorting both ignore case: beta.JPG is listed, and Zeta.gif comes last. "alp"
    // begins an existing name, so it gets no entry of its own.
    CPictureBrowser browser(folder.File(""), "*.jpg|*.jpeg|*.gif|*.bmp|*.png", "alp");
    EXPECT_EQ(browser.Entries(), (std::vector<std::string>{".<no image>", "alpha.png", "alphabet.jpg", "beta.JPG",
                                                           "Zeta.gif"}));
    EXPECT_EQ(browser.InitialSelection(), 1);  // the first entry the current name begins
    EXPECT_EQ(browser.NameOf(0), "");          // no image
    EXPECT_EQ(browser.NameOf(3), "beta.JPG");
    EXPECT_FALSE(browser.Delete(0));
    EXPECT_TRUE(browser.Delete(3));
    EXPECT_FALSE(std::filesystem::exists(folder.File("beta.JPG")));
    EXPECT_EQ(browser.Entries().size(), 4u);
    CPictureBrowser none(folder.File(""), "*.jpg", "");
    EXPECT_EQ(none.NameOf(none.InitialSelection()), "");
    // A folder that does not exist still yields the no-image entry.
    CPictureBrowser empty(folder.File("nowhere"), "*.jpg", "");
    EXPECT_EQ(empty.Entries(), std::vector<std::string>{".<no image>"});
}

TEST(PictureBrowser, AMissingCurrentPictureStaysSelectedUnderItsName) {
    CTempFolder folder;
    WriteBytes(folder.File("cover.jpg"), "x");
    CPictureBrowser browser(folder.File(""), "*.jpg", "gone.jpg");
    // No listed file begins with gone.jpg, so the name gets its own entry.
    EXPECT_EQ(browser.Entries(), (std::vector<std::string>{".<no image>", "cover.jpg", "gone.jpg"}));
    const int selected = browser.InitialSelection();
    EXPECT_EQ(browser.NameOf(selected), "gone.jpg");  // OK keeps the item's picture name
    EXPECT_TRUE(browser.IsMissing(selected));
    EXPECT_FALSE(browser.IsMissing(1));
    EXPECT_FALSE(browser.Delete(selected));  // nothing on disk to delete
}

TEST(PicturePath, NamesStayInsideThePicturesFolder) {
    struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"cover.jpg", "/pics/cover.jpg"},
        {"sub/cover.jpg", "/pics/sub/cover.jpg"},
        {"./sub/../cover.jpg", "/pics/cover.jpg"},
        {"", ""},
        {"../outside/important.txt", ""},
        {"sub/../../secret.jpg", ""},
        {"/etc/passwd", ""},
        {"..", ""},
    };
    // Dots are resolved before the name is judged: ./sub/../cover.jpg ends inside the folder,
    // while sub/../../secret.jpg climbs one level too far and gives an empty path.
    for (const auto& c : cases) EXPECT_EQ(PicturePath("/pics/", c.name), c.path) << c.name;
    EXPECT_EQ(PicturePath("/pics", "a.png"), "/pics/a.png");
    CTempFolder folder;
    CPictureBrowser browser(folder.File(""), "*.jpg", "../../etc/passwd");
    EXPECT_EQ(browser.PathOf(browser.InitialSelection()), "");  // a missing entry that leads out shows nothing
}
