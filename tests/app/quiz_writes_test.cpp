// The quiz keeps its continue files up to date without writing what did not change: an answer
// writes the reply map and the position file once, moving between questions writes only the
// position file, and a failed write is tried again at the next change.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/btn/btn.h"
#include "lib/inputData/catalogue.h"
#include "scenes/scene_registry.h"
#include "store_names.h"

namespace {

using namespace app;

const std::filesystem::path kResources = VORNIC_SHIPPED_RESOURCES;

json::array questions(int n) {
    json::array a;
    for (int i = 1; i <= n; ++i) {
        a.push_back(json::object{{"N", "t_" + std::to_string(i)}, {"Q", "Pick _."}, {"A", "yes"}, {"B", "no"}, {"R", "A"}});
    }
    return a;
}

// Every test starts from the same point: a running quiz of three questions whose write counts have
// been cleared. Each test then presses keys and compares how often each file was written with what
// the press should have changed.
class QuizWrites : public ::testing::Test {
protected:
    QuizWrites() : platform(kResources), stage(platform) {
        app = std::make_unique<App>(stage, LaunchOptions{});
        mainInfo(*app);
        registerScenes(*app);
        installBackKeyHandler(*app);  // the keys, as start-up installs them
        // This has to be stored before the quiz scene opens. With the options in letter order,
        // pressing A yields option 1, the value the tests look for in the reply map.
        app->keys.write(keys::kRandomAnswer, 1.0);  // options in letter order
        app->g.select0 = "學測";
        app->g.select1 = "詞彙題";
        app->g.select2Title = "110年 ";
        app->g.quizArray = questions(3);
        app->gotoScene("quiz");
        advance(500);
        // Opening the quiz may write files itself, so the counts restart here and the tests see
        // only the writes caused by their own presses.
        platform.writes.clear();
    }
    void advance(double ms) {
        // The small tolerance keeps rounding in the summed frame lengths from adding an extra
        // frame.
        for (double t = 0; t < ms - 1e-9; t += engine::Clock::kFrameMs) stage.tick(now += engine::Clock::kFrameMs);
    }
    // Sends the key down and then up, and runs 400 ms so that whatever the press set off, such as
    // the automatic move, is finished before the counts are read.
    void press(engine::KeyEvent k) {
        stage.key(k);
        k.down = false;
        stage.key(k);
        advance(400);
    }
    int writes(const std::string& file) { return platform.writes[file]; }

    // The order of these members matters: the stage is built on the platform and the app on the
    // stage, and destruction runs in reverse.
    testsupport::FakePlatform platform;
    engine::Stage stage;
    std::unique_ptr<App> app;
    double now = 0;
};

const engine::KeyEvent kAnswerA{engine::Key::Char, true, 'A'};
const engine::KeyEvent kNext{engine::Key::Right, true};
const engine::KeyEvent kPrevious{engine::Key::Left, true};

TEST_F(QuizWrites, AnAnswerWritesTheReplyMapOnceAndMovingWritesOnlyThePosition) {
    press(kAnswerA);
    EXPECT_EQ(writes("repliedOptions.json"), 1);
    EXPECT_EQ(writes("continueQuiz.json"), 1);
    EXPECT_EQ(platform.documents["repliedOptions.json"], R"({"1":1})");

    press(kNext);
    press(kPrevious);
    press(kNext);
    EXPECT_EQ(writes("repliedOptions.json"), 1) << "the replies did not change";
    // One write from the answer plus three from the moves makes 4.
    EXPECT_EQ(writes("continueQuiz.json"), 4) << "each move changes the position";

    // Next, previous, next ends on question 2, so this answer adds the key "2" and leaves the
    // reply to question 1 in place.
    press(kAnswerA);
    EXPECT_EQ(writes("repliedOptions.json"), 2);
    EXPECT_EQ(platform.documents["repliedOptions.json"], R"({"1":1,"2":1})");
}

TEST_F(QuizWrites, TheAutomaticMoveAfterAnAnswerWritesThePositionOnce) {
    app->keys.write(keys::kAutoNextQuestion, 1.0);
    press(kAnswerA);
    EXPECT_EQ(writes("repliedOptions.json"), 1);
    EXPECT_EQ(writes("continueQuiz.json"), 2) << "the answer, then the new position";
}

TEST_F(QuizWrites, AFailedWriteIsTriedAgainAtTheNextChange) {
    platform.failWrites = true;
    press(kAnswerA);
    // A write that fails is not counted, so 0 here means that nothing reached the file.
    EXPECT_EQ(writes("repliedOptions.json"), 0);
    platform.failWrites = false;
    // Moving alone would not write the reply map, as the first test shows. The single write
    // expected here is therefore the one that failed before.
    press(kNext);
    EXPECT_EQ(writes("repliedOptions.json"), 1) << "the reply map no longer matches the file";
    EXPECT_EQ(platform.documents["repliedOptions.json"], R"({"1":1})");
}

}  // namespace
