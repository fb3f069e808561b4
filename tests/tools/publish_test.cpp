// ovelta-bank publish over a small page fixture: the slug of a name, where a
// site may be written, and what a written site holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "publish/publish_site.h"

namespace fs = std::filesystem;
using ov::publish::Publish;
using ov::publish::PublishRequest;
using ov::publish::SiteSlug;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class PublishTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("ovelta-publish-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // The three page files with the markers the browser build writes.
        Write(root / "page/index.html", "<title>Ovelta</title><meta name=\"theme-color\" content=\"#1E3A8A\">"
                                        "<h1>Temel Matematik</h1><script>var SITE = {};</script>");
        Write(root / "page/sw.js", "const APP = 'ovelta';\nconst CACHE = APP + '/0123';\nconst FILES = [\"./\"];\n");
        Write(root / "page/manifest.webmanifest", R"({"name": "Ovelta", "screenshots": [{"src": "screenshots/a.png"}]})");
        Write(root / "page/ovelta.abc.wasm", "wasm");
        Write(root / "page/icon-192.png", "the page's icon");
        Write(root / "page/icon-maskable-512.png", "an install icon");
        // Brotli copies the build writes beside every file.
        Write(root / "page/ovelta.abc.wasm.br", "wasm in brotli");
        Write(root / "page/index.html.br", "the main app's page in brotli");
        Write(root / "page/screenshots/a.png", "shipped bank picture");
        Write(root / "bank/unite1.xml", "<questions/>");
        Write(root / "bank/pictures/p.png", "png");
        Write(root / "bank/notes.txt", "not a bank file");
        request.bank = root / "bank";
        request.page = root / "page";
        request.out = root / "site";
        request.name = "Fizik </script> 9-A";
    }
    void TearDown() override { fs::remove_all(root); }

    int Run() {
        std::ostringstream out, err;
        int status = Publish(request, out, err);
        errors = err.str();
        return status;
    }

    fs::path root;
    PublishRequest request;
    std::string errors;
};

}  // namespace

TEST(SiteSlugTest, KeepsLettersAndDigitsAndTellsNamesApart) {
    struct Case { const char* name; const char* prefix; };
    for (Case c : {Case{"Fizik 9-A", "fizik-9-a-"}, Case{"Çağrı Öğretmenin Şubesi", "cagri-ogretmenin-subesi-"},
                   Case{"  ++  ", "banka-"}, Case{"İŞ", "is-"}}) {
        std::string slug = SiteSlug(c.name);
        EXPECT_EQ(slug.rfind(c.prefix, 0), 0u) << c.name << " -> " << slug;
        EXPECT_EQ(slug.size(), std::string(c.prefix).size() + 6) << slug;
    }
    EXPECT_NE(SiteSlug("Fizik 9-A"), SiteSlug("Fizik 9 A"));
    EXPECT_EQ(SiteSlug("Fizik 9-A"), SiteSlug("Fizik 9-A"));
}

TEST_F(PublishTest, WritesTheBankAndThePagesOwnNamesAndLeavesTheShippedScreenshotsOut) {
    ASSERT_EQ(Run(), 0) << errors;
    const fs::path site = request.out;
    EXPECT_EQ(Read(site / "bank/unite1.xml"), "<questions/>");
    EXPECT_TRUE(fs::exists(site / "bank/pictures/p.png"));
    EXPECT_FALSE(fs::exists(site / "bank/notes.txt"));
    EXPECT_FALSE(fs::exists(site / "screenshots"));
    EXPECT_TRUE(fs::exists(site / "ovelta.abc.wasm.gz"));
    // The app's own files keep their brotli copy; the rewritten page has none
    // (the main app's would be sent in its place).
    EXPECT_EQ(Read(site / "ovelta.abc.wasm.br"), "wasm in brotli");
    EXPECT_FALSE(fs::exists(site / "index.html.br"));
    EXPECT_TRUE(fs::exists(site / "icon-maskable-512.png"));
    const std::string slug = SiteSlug(request.name);
    std::string html = Read(site / "index.html");
    EXPECT_NE(html.find("<title>Fizik &lt;/script&gt; 9-A</title>"), std::string::npos) << html;
    EXPECT_EQ(html.find("</script> 9-A"), std::string::npos) << "the name closes the page's script: " << html;
    EXPECT_NE(html.find("\"storage\":\"/data-" + slug + "\""), std::string::npos) << html;
    std::string sw = Read(site / "sw.js");
    EXPECT_NE(sw.find("const APP = 'ovelta-" + slug + "';"), std::string::npos) << sw;
    EXPECT_NE(sw.find("\"bank/unite1.xml\""), std::string::npos) << sw;
    // The worker keeps the page's icon, not the install sheet's.
    EXPECT_NE(sw.find("\"icon-192.png\""), std::string::npos) << sw;
    EXPECT_EQ(sw.find("icon-maskable-512.png"), std::string::npos) << sw;
    std::string manifest = Read(site / "manifest.webmanifest");
    EXPECT_NE(manifest.find("\"id\": \"./?app=" + slug + "\""), std::string::npos) << manifest;
    EXPECT_EQ(manifest.find("screenshots"), std::string::npos) << manifest;
}

TEST_F(PublishTest, ReplacesOnlyAFolderAnEarlierPublishWrote) {
    ASSERT_EQ(Run(), 0) << errors;
    request.name = "Kimya";
    EXPECT_EQ(Run(), 0) << errors;   // its own earlier site
    EXPECT_NE(Read(request.out / "index.html").find("<title>Kimya</title>"), std::string::npos);

    request.out = root / "teachers-work";
    Write(request.out / "unite1.xml", "hand-written");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(errors.find("holds files that no publish wrote"), std::string::npos) << errors;
    EXPECT_EQ(Read(request.out / "unite1.xml"), "hand-written");

    request.out = root / "link";
    fs::create_directory_symlink(root / "teachers-work", request.out);
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(errors.find("is not a folder"), std::string::npos) << errors;
    EXPECT_EQ(Read(root / "teachers-work/unite1.xml"), "hand-written");
}

TEST_F(PublishTest, RefusesAPageOfAnotherVersionAndABadColourWithoutWritingASite) {
    Write(root / "page/index.html", "<title>Ovelta</title>");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(errors.find("var SITE = {};"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(request.out));
    request.colour = "teal";
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(errors.find("#RRGGBB"), std::string::npos) << errors;
}
