// The profile selection against a scratch game folder: the first player's walk, the list of what
// is on disk, adding, renaming and deleting profiles with their messages, the refusals that
// never reach the disk, and the buttons that only act when they can.
#include "frontend/SceneSelectProfile.h"

#include "engine/app/ProfileFolders.h"
#include "engine/core/Log.h"
#include "gui/ListBox.h"
#include "gui/SpriteDialog.h"
#include "gui/SpriteEditBox.h"
#include "tests/frontend/ProfileSceneData.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/SceneRunner.h"
#include "tests/support/ScratchDir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using profiletest::Point;
using Scene_ = SceneSelectProfile;

// Exact in a float, so the fade and scene times below can be compared for equality.
constexpr float kStep = 1.0f / 32;

// The last player's file: a length of four bytes, lowest first, then the name without a closing
// zero. Ace gives 3, 0, 0, 0, A, c, e. Just the lowest byte is filled in, so a name must stay
// below 128 characters here.
std::string LastPlayerFile(const std::string& name) {
    std::string bytes(4, '\0');
    bytes[0] = static_cast<char>(name.size());
    return bytes + name;
}

// Runs the real scene in a scratch game folder. Most tests send events straight to the scene and
// then look at its controls, its lists and the disk; a few go through the mouse and the keyboard
// to show that the controls are wired to those events.
class SelectProfile : public testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        profiletest::WriteProfileSceneData(dir, 0.25f);
    }

    // Starts the scene with these profile folders and last player, and runs its first frame.
    void Start(const std::vector<std::string>& profiles, const std::string& lastPlayer = "") {
        // Folders that exist already are left as they are, so a test may put files into a profile
        // before calling Start. With no names, not even the profile folder is made.
        for (const std::string& p : profiles) fs::create_directories(P("profile") / p);
        if (!lastPlayer.empty()) dir.Write("profile/nplay.dat", LastPlayerFile(lastPlayer));
        runner = std::make_unique<test::SceneRunner>();
        scene = runner->Add(std::make_unique<Scene_>(), "SCENE_SELECT_PROFILE");
        runner->Add(std::make_unique<test::RecordingScene>("SCENE_MAIN_MENU", log),
                    "SCENE_MAIN_MENU");
        runner->Start("SCENE_SELECT_PROFILE");
        runner->Frame(kStep);
        // A failed ASSERT here returns from Start alone; the test that called it still goes on.
        ASSERT_EQ(runner->GetGameRun().GetCurrent(), scene);
    }
    fs::path P(const std::string& relative) const { return dir.Path() / relative; }

    // A click as the button reports it; the scene's events then run as in a frame.
    void Click(int id) { scene->OnEvent(id, GUIEVENT_BUTTON_CLICK, 0, 0); }
    // The row is set before the event is sent, so the list box already holds it when the scene is
    // told. No frame is needed.
    void Select(int row) {
        scene->GetListBox()->SetSelection(row);
        scene->OnEvent(Scene_::kListId, GUIEVENT_LIST_SELECT, 0, 0);
    }
    void Name(const char* text) { scene->GetEditBox()->SetText(text); }
    // A real click: press and release at the point, one frame each.
    void ClickAt(Point p) {
        // The frame after the move lets the control notice the mouse before the press, and press
        // and release are then seen in frames of their own. This takes three frames of scene time.
        runner->Move(p.x, p.y);
        runner->Frame(kStep);
        runner->Press(p.x, p.y);
        runner->Frame(kStep);
        runner->Release(p.x, p.y);
        runner->Frame(kStep);
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // The list box returns null past its last row, and that ends the loop.
        for (int i = 0; String* text = scene->GetListBox()->GetItemText(i); ++i)
            rows.emplace_back(text->GetBuffer());
        return rows;
    }
    // The scene's own list, kept beside the rows that the list box shows. The two have to stay in
    // the same order, because a row number is used for both.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const String& n : scene->GetProfileNames()) names.emplace_back(n.GetBuffer());
        return names;
    }
    std::vector<std::string> OnDisk() const {
        Array<String> names;
        // No path is passed, so this reads the game folder that SetUp entered. It asks the disk
        // anew and can differ in order from the rows on screen.
        ListProfiles(names);
        std::vector<std::string> out;
        for (const String& n : names) out.emplace_back(n.GetBuffer());
        return out;
    }
    std::string Player() { return runner->GetGameRun().m_PlayerName.GetBuffer(); }
    std::string NextScene() const { return scene->GetNextScene().GetBuffer(); }
    // A control can be visible and yet disabled while a dialog lies over it, so both are asked. A
    // null control counts as not shown.
    bool Shown(const Window* w) const { return w && w->IsVisible() && w->IsEnabled(); }
    // The message dialog is open with this picture.
    bool Showing(const char* picture) const {
        // The messages share one dialog and differ in its frame picture, so the picture's name
        // tells which message is open.
        const SpriteDialog* d = scene->GetMessageDialog();
        return d->IsVisible() && d->GetFrameSprite() && d->GetFrameSprite()->GetName() == picture;
    }
    // Enabled: EDIT, DELETE, ACCEPT, CANCEL (ADD is never changed).
    std::vector<int> MainButtonsEnabled() const {
        // ADD is left out, so the four values start with EDIT: 1, 1, 1, 0 means that just CANCEL
        // is disabled.
        std::vector<int> on;
        for (int i = 1; i < 5; ++i) on.push_back(scene->GetMainButton(i)->IsEnabled() ? 1 : 0);
        return on;
    }

    test::ScratchDir dir{"select-profile"};
    // Declared before the runner and therefore destroyed after it, so the log outlives the scene
    // that was given it.
    test::EventLog log;
    std::unique_ptr<test::SceneRunner> runner;
    Scene_* scene = nullptr;
};

TEST_F(SelectProfile, AFreshStartTypesTheFirstPlayerAndGoesToTheMainMenu) {
    // With no folders and no last player, the scene skips the list and asks for a name at once.
    Start({});
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_FIRST_PLAYER);
    EXPECT_FALSE(scene->GetMainPage()->IsVisible());
    EXPECT_TRUE(Shown(scene->GetNameDialog()));
    EXPECT_TRUE(Shown(scene->GetNameButton(0)));
    EXPECT_FALSE(scene->GetNameButton(1)->IsVisible()) << "no way back";
    EXPECT_FALSE(scene->GetMessageDialog()->IsVisible());

    ClickAt(profiletest::kEditBox); // typing reaches the box once it was clicked
    runner->Type("Ace");
    runner->Frame(kStep);
    EXPECT_EQ(std::string(scene->GetEditBox()->GetText().GetBuffer()), "Ace");
    ClickAt(profiletest::kYes);
    // ClickAt ends with the frame of the release; one more frame lets the change of scene take
    // place.
    runner->Frame(kStep);

    EXPECT_EQ(runner->GetGameRun().GetCurrent()->GetName(), "SCENE_MAIN_MENU");
    EXPECT_TRUE(fs::is_directory(P("profile/Ace")));
    // The length 7 has to be given, because the text holds zero bytes and would otherwise end
    // after the first character.
    EXPECT_EQ(dir.Read("profile/nplay.dat"), std::string("\3\0\0\0Ace", 7));
    EXPECT_EQ(Player(), "Ace");
    runner.reset(); // the game's end writes the last player again
    EXPECT_EQ(dir.Read("profile/nplay.dat"), std::string("\3\0\0\0Ace", 7));
}

TEST_F(SelectProfile, TheListShowsTheProfilesOnDiskAndKnowsTheCurrentPlayer) {
    dir.Write("outside/save.dat", "not a profile");
    fs::create_directories(P("profile"));
    // The link's target is read from the folder the link lies in, so it leads to the real folder
    // outside. It must not be listed, or a delete could reach through it.
    fs::create_directory_symlink("../outside", P("profile/Linked"));
    fs::create_directories(P("profile/.hidden"));
    // On this file system a backslash is an ordinary character, so this makes one folder with an
    // odd name, not a path. It has to stay out of the list as well.
    fs::create_directories(P("profile/x\\..\\.."));
    Start({"bob", "Ace", "Cid"}, "cid");
    // Sorted without regard to case; by plain bytes, bob would come after Cid.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ace", "bob", "Cid"}));
    EXPECT_EQ(Names(), Rows());
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_MAIN);
    EXPECT_TRUE(Shown(scene->GetMainPage()));
    EXPECT_FALSE(scene->GetNameDialog()->IsVisible());
    EXPECT_FALSE(scene->GetMessageDialog()->IsVisible());
    // The file says cid and the folder is Cid. They match without regard to case, and the scene
    // goes on with the folder's spelling.
    EXPECT_EQ(std::string(scene->GetSelectedName().GetBuffer()), "Cid") << "the listed spelling";
    EXPECT_EQ(scene->GetSelected(), -1) << "no row highlighted yet";
    EXPECT_EQ(*scene->GetListBox()->GetSelectionPtr(), -1);

    // The middle of row 1 is y 73 + 15 = 88, in the band from 81 to 95.
    ClickAt(profiletest::kRow(1)); // a real press on the second row
    EXPECT_EQ(scene->GetSelected(), 1);
    EXPECT_EQ(std::string(scene->GetSelectedName().GetBuffer()), "bob");
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{1, 1, 1, 1}));
    ClickAt(profiletest::kMainButton(3)); // ACCEPT
    runner->Frame(kStep);
    EXPECT_EQ(runner->GetGameRun().GetCurrent()->GetName(), "SCENE_MAIN_MENU");
    EXPECT_EQ(Player(), "bob");
}

TEST_F(SelectProfile, AddRenameAndDeleteChangeTheFoldersAndTheList) {
    // A file inside the profile shows whether a rename moves the folder with its contents or just
    // makes an empty one.
    dir.Write("profile/Ace/save.dat", "ace's progress");
    Start({"Ace", "Bob"}, "Bob");
    Select(0);
    Click(Scene_::kEditId);
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_RENAME);
    EXPECT_EQ(std::string(scene->GetEditBox()->GetText().GetBuffer()), "Ace");
    EXPECT_TRUE(Shown(scene->GetNameButton(1)));
    EXPECT_FALSE(scene->GetMainPage()->IsEnabled()) << "the page waits under the dialog";
    Name("Cid");
    Click(Scene_::kNameYesId);
    EXPECT_EQ(dir.Read("profile/Cid/save.dat"), "ace's progress");
    // The renamed row keeps its place, although sorting would now put Bob first. The row numbers
    // stay valid that way.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Cid", "Bob"}));
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_NONE);
    EXPECT_FALSE(scene->GetNameDialog()->IsVisible());
    EXPECT_TRUE(scene->GetMainPage()->IsEnabled());
    // The renamed profile was not the player's, so the player stays.
    EXPECT_EQ(Player(), "Bob");

    Click(Scene_::kAddId);
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_ADD);
    EXPECT_EQ(std::string(scene->GetEditBox()->GetText().GetBuffer()), "");
    Name("Dee");
    Click(Scene_::kNameYesId);
    EXPECT_TRUE(fs::is_directory(P("profile/Dee")));
    // A new profile goes to the end of the list and is not sorted in.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Cid", "Bob", "Dee"}));
    EXPECT_EQ(scene->GetSelected(), 2) << "the new profile is selected at once";
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_ADD) << "an add leaves its mode";
    EXPECT_FALSE(scene->GetNameDialog()->IsVisible());
    EXPECT_EQ(Player(), "Bob");

    // Works on Dee without a new Select, since the add has selected its row.
    Click(Scene_::kDeleteId);
    EXPECT_TRUE(Showing(Scene_::kAskDelete));
    EXPECT_TRUE(Shown(scene->GetMessageButton(0)));
    EXPECT_TRUE(Shown(scene->GetMessageButton(1)));
    EXPECT_FALSE(scene->GetMessageButton(2)->IsVisible());
    Click(Scene_::kMessageNoId);
    EXPECT_TRUE(fs::is_directory(P("profile/Dee"))) << "NO keeps it";
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_ADD);
    Click(Scene_::kDeleteId);
    Click(Scene_::kMessageYesId);
    EXPECT_FALSE(fs::exists(P("profile/Dee")));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Cid", "Bob"}));
    // The disk listing is sorted afresh, while the rows keep the order of the session.
    EXPECT_EQ(OnDisk(), (std::vector<std::string>{"Bob", "Cid"}));
    EXPECT_FALSE(scene->GetMessageDialog()->IsVisible());
    // The player changes although Bob was not the one deleted: after a delete, row 0 is taken as
    // selection and player, and the file is written at once.
    EXPECT_EQ(Player(), "Cid") << "the first listed profile becomes the player";
    EXPECT_EQ(dir.Read("profile/nplay.dat"), LastPlayerFile("Cid"));
    EXPECT_EQ(scene->GetSelected(), 0);
}

TEST_F(SelectProfile, NamesThatCannotBeAFreeFolderAreAnsweredAndNothingIsMade) {
    // A plain file is no profile, but it occupies the name, so no folder could be made there.
    dir.Write("profile/Eve", "a file holds this name");
    fs::create_directories(P("profile/zed"));
    // Without the right to write, the folder is not listed as a profile. Its name is still taken,
    // which the case Zed checks.
    ASSERT_EQ(chmod(P("profile/zed").c_str(), 0555), 0); // there, but no profile
    Start({"Ace", "Bob"}, "Bob");
    const std::vector<std::string> before = {"Ace", "Bob"};
    // Two kinds of refusal: a text that cannot be a folder name asks for another name, and a name
    // already held, whatever its case and whatever holds it, is answered as a duplicate.
    const struct {
        int mode;
        const char* text;
        const char* message;
    } cases[] = {
        {Scene_::MODE_ADD, "", Scene_::kEnterName},
        {Scene_::MODE_ADD, "a/b", Scene_::kEnterName},
        {Scene_::MODE_ADD, "..\\..\\x", Scene_::kEnterName},
        {Scene_::MODE_ADD, "..", Scene_::kEnterName},
        {Scene_::MODE_ADD, ".hidden", Scene_::kEnterName},
        {Scene_::MODE_ADD, "Ace ", Scene_::kEnterName},
        {Scene_::MODE_ADD, "tab\there", Scene_::kEnterName},
        {Scene_::MODE_ADD, "nplay.dat", Scene_::kEnterName},
        {Scene_::MODE_ADD, "ace", Scene_::kDuplicate},
        {Scene_::MODE_ADD, "BOB", Scene_::kDuplicate},
        {Scene_::MODE_ADD, "eve", Scene_::kDuplicate},
        {Scene_::MODE_ADD, "Zed", Scene_::kDuplicate},
        {Scene_::MODE_RENAME, "bob", Scene_::kDuplicate},
        {Scene_::MODE_RENAME, "Eve", Scene_::kDuplicate},
        {Scene_::MODE_RENAME, "x:y", Scene_::kEnterName},
        {Scene_::MODE_RENAME, "", Scene_::kEnterName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in mode " + std::to_string(c.mode));
        // Row 0 is Ace, so the rename cases start from Ace, and bob then collides with the other
        // profile.
        Select(0);
        Click(c.mode == Scene_::MODE_ADD ? Scene_::kAddId : Scene_::kEditId);
        Name(c.text);
        Click(Scene_::kNameYesId);
        EXPECT_TRUE(Showing(c.message));
        EXPECT_TRUE(Shown(scene->GetMessageButton(2)));
        EXPECT_FALSE(scene->GetNameDialog()->IsEnabled()) << "the name dialog waits";
        // The message takes over the mode while it is open, so the task under it has to be
        // remembered for OK to return to.
        EXPECT_EQ(scene->GetSavedMode(), c.mode);
        Click(Scene_::kMessageOkId);
        EXPECT_EQ(scene->GetMode(), c.mode) << "OK returns to the dialog's task";
        EXPECT_TRUE(Shown(scene->GetNameDialog()));
        EXPECT_TRUE(scene->GetEditBox()->IsEnabled());
        EXPECT_EQ(std::string(scene->GetEditBox()->GetText().GetBuffer()), c.text)
            << "the text stays for correcting";
        EXPECT_FALSE(scene->GetMainPage()->IsEnabled());
        // NO closes the name dialog and leaves the list as it was, so the next case can run in the
        // same scene.
        Click(Scene_::kNameNoId);
        EXPECT_TRUE(scene->GetMainPage()->IsEnabled());
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(OnDisk(), before);
    }
    EXPECT_EQ(dir.Read("profile/Eve"), "a file holds this name");
    EXPECT_FALSE(fs::exists(P("a"))) << "nothing made outside";
    EXPECT_TRUE(fs::is_directory(P("profile/zed")));
}

// A first player has no list to fall back on, so a failure must lead back to the name dialog and
// never on to the menu.
TEST_F(SelectProfile, TheFirstPlayerStaysInTheNameDialogUntilTheFolderIsMade) {
    // With a plain file in this place, no folder can be made below it, so even a good name fails
    // on the disk.
    dir.Write("profile", "a file where the folder belongs");
    Start({});
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_FIRST_PLAYER);
    // The first text is refused by its characters, the second passes and fails when the folder is
    // made. Both must end in the same message, with no player set.
    for (const char* text : {"a\\b", "Ace"}) { // refused, then failed on disk
        SCOPED_TRACE(text);
        Name(text);
        Click(Scene_::kNameYesId);
        EXPECT_TRUE(Showing(Scene_::kEnterName));
        Click(Scene_::kMessageOkId);
        EXPECT_EQ(scene->GetMode(), Scene_::MODE_FIRST_PLAYER);
        EXPECT_TRUE(Shown(scene->GetNameDialog()));
        EXPECT_EQ(NextScene(), "");
        EXPECT_EQ(Player(), "");
    }
    EXPECT_EQ(dir.Read("profile"), "a file where the folder belongs");
}

TEST_F(SelectProfile, RenamingToItsOwnNameOrCaseKeepsTheFolder) {
    dir.Write("profile/Ace/save.dat", "ace's");
    Start({"Ace"}, "Ace");
    // The folder's change time shows whether it was touched: a rename would normally give it a new
    // one, even if the name came out the same.
    struct stat before;
    ASSERT_EQ(stat(P("profile/Ace").c_str(), &before), 0);
    Select(0);
    Click(Scene_::kEditId);
    Click(Scene_::kNameYesId); // the name as it stands
    struct stat after;
    ASSERT_EQ(stat(P("profile/Ace").c_str(), &after), 0);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ace"});
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{1, 1, 1, 1}));

    Click(Scene_::kEditId);
    // The new name differs from the old one by case alone. It must not be refused as a duplicate
    // of the very profile being renamed.
    Name("ACE");
    Click(Scene_::kNameYesId);
    EXPECT_EQ(OnDisk(), std::vector<std::string>{"ACE"});
    EXPECT_EQ(dir.Read("profile/ACE/save.dat"), "ace's");
    EXPECT_EQ(Rows(), std::vector<std::string>{"ACE"});
    EXPECT_EQ(Player(), "Ace") << "the player is not changed";
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{1, 1, 1, 1})) << "the same profile";

    Click(Scene_::kEditId);
    // Now the player's name, Ace, matches no row even without regard to case, so CANCEL, which
    // would keep that player, is disabled.
    Name("Nemo");
    Click(Scene_::kNameYesId);
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{1, 1, 1, 0}))
        << "the player's name is no longer listed: it must be chosen again";
}

TEST_F(SelectProfile, DeletingTheOnlyProfileOfThePlayerLeavesOnlyAdd) {
    dir.Write("profile/Ace/save.dat", "ace's");
    Start({"Ace"}, "Ace");
    Select(0);
    Click(Scene_::kDeleteId);
    Click(Scene_::kMessageYesId);
    EXPECT_FALSE(fs::exists(P("profile/Ace")));
    // The file written by Start goes too, so the next start does not name a player whose folder is
    // gone.
    EXPECT_FALSE(fs::exists(P("profile/nplay.dat")));
    EXPECT_TRUE(Rows().empty());
    // With no row there is nothing to edit, delete or accept, and CANCEL has no listed player to
    // return to.
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(scene->GetMainButton(0)->IsEnabled());
    EXPECT_EQ(Player(), "Ace") << "the name itself stays";

    Click(Scene_::kAddId);
    Name("Bob");
    Click(Scene_::kNameYesId);
    // Bob is selected by the add, which enables the first three. CANCEL stays disabled because the
    // player is still Ace until ACCEPT.
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{1, 1, 1, 0}));
    Click(Scene_::kAcceptId);
    EXPECT_EQ(Player(), "Bob");
    EXPECT_EQ(NextScene(), "SCENE_MAIN_MENU");
}

TEST_F(SelectProfile, AFolderThatCannotBeRemovedKeepsItsRowAndSaysSoOnce) {
    std::string deep = "profile/Deep";
    // Forty nested folders with a file at the bottom are what makes the delete fail in this test.
    for (int i = 0; i < 40; ++i) deep += "/d";
    dir.Write(deep + "/x", "x");
    Start({"Ace"}, "Ace");
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Ace", "Deep"}));
    std::vector<std::string> lines;
    // Collects the log lines from here on, so what Start logged is not counted.
    SetLogSink([&](const String& m) { lines.emplace_back(m.GetBuffer()); });
    Select(1);
    Click(Scene_::kDeleteId);
    Click(Scene_::kMessageYesId);
    // Taken off again because the function refers to the local lines, which end with the test.
    SetLogSink({});
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Showing(Scene_::kNotDeleted));
    EXPECT_TRUE(Shown(scene->GetMessageButton(2)));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ace", "Deep"}));
    EXPECT_EQ(Player(), "Ace") << "nothing changes for a profile that stays";
    Click(Scene_::kMessageOkId);
    EXPECT_TRUE(scene->GetMainPage()->IsEnabled());
    // The row stays selected after the message, so the player can try again or choose another.
    EXPECT_EQ(scene->GetSelected(), 1);

    // Removed behind the scene's back: the list still has the row. The delete counts a missing
    // folder as done, drops the row and moves the player on to Deep.
    fs::remove_all(P("profile/Ace")); // a folder that vanished meanwhile is simply gone
    Select(0);
    Click(Scene_::kDeleteId);
    Click(Scene_::kMessageYesId);
    EXPECT_FALSE(scene->GetMessageDialog()->IsVisible());
    EXPECT_EQ(Rows(), std::vector<std::string>{"Deep"});
    EXPECT_EQ(Player(), "Deep");
}

TEST_F(SelectProfile, ButtonsPressedBeforeTheirStateIsSetOnlyActWhenTheyCan) {
    Start({"Ace", "Bob"}, "Zed"); // the last player is not listed
    // Until the first event every main button is enabled.
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{1, 1, 1, 1}));
    // Click calls the handler directly, so these checks have to hold in the handler itself and not
    // merely through a disabled button.
    Click(Scene_::kAcceptId);
    EXPECT_EQ(NextScene(), "") << "no listed name to accept";
    EXPECT_EQ(Player(), "Zed");
    Click(Scene_::kCancelId);
    EXPECT_EQ(NextScene(), "") << "the player is not listed";
    // With no row chosen there is nothing to ask about. If the question opened or the page were
    // disabled here, the player could be stuck.
    Click(Scene_::kDeleteId);
    EXPECT_FALSE(scene->GetMessageDialog()->IsVisible());
    EXPECT_TRUE(scene->GetMainPage()->IsEnabled()) << "the page keeps working";

    Click(Scene_::kEditId); // without a row: the message asks for one
    EXPECT_TRUE(Showing(Scene_::kPleaseSelect));
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_MESSAGE);
    Click(Scene_::kMessageOkId);
    EXPECT_EQ(scene->GetMode(), Scene_::MODE_MAIN);
    EXPECT_TRUE(scene->GetMainPage()->IsEnabled());
    // After the message the buttons are brought up to date: no row is selected and Zed is not
    // listed, so just ADD is left.
    EXPECT_EQ(MainButtonsEnabled(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(OnDisk(), (std::vector<std::string>{"Ace", "Bob"}));
}

TEST_F(SelectProfile, CancelKeepsThePlayerAndTheRowChosenLast) {
    Start({"Ace", "Bob"}, "Bob");
    Select(0);
    Click(Scene_::kCancelId);
    EXPECT_EQ(NextScene(), "SCENE_MAIN_MENU");
    EXPECT_EQ(Player(), "Bob");
    // The chosen row is remembered, but it does not become the player; ACCEPT would be needed for
    // that.
    EXPECT_EQ(std::string(scene->GetSelectedName().GetBuffer()), "Ace");
    EXPECT_FALSE(scene->GetMainPage()->IsVisible());
}

TEST_F(SelectProfile, ANameNeverGrowsPastTheLongestFolderName) {
    Start({"Ace"}, "Ace");
    Click(Scene_::kAddId);
    // Six characters over the limit, so a check that looked for exactly one too many would not be
    // enough.
    String text(std::string(70, 'x').c_str());
    // The event carries the address of the text as a number, and the scene shortens the text in
    // place: 70 characters become 64. The string has to live until the call returns.
    scene->OnEvent(Scene_::kEditBoxId, GUIEVENT_EDIT_CHANGE, reinterpret_cast<intptr_t>(&text), 0);
    EXPECT_EQ(text.GetLength(), 64);
}

TEST_F(SelectProfile, TheSceneTimeStartsAgainWithEachEndOfTheFadeIn) {
    Start({"Ace"}, "Ace");
    EXPECT_FALSE(scene->IsFadeInDone());
    // Start has already run one frame, so these six make seven. The eighth reaches 8/32 = 0.25 s,
    // the length of the fade set in SetUp.
    for (int i = 0; i < 6; ++i) runner->Frame(kStep); // 7 steps of 1/32: 0.21875 s
    EXPECT_FALSE(scene->IsFadeInDone());
    runner->Frame(kStep);
    EXPECT_TRUE(scene->IsFadeInDone());
    // The clock goes back to 0 in the frame that ends the fade, with nothing carried over, so the
    // next frame shows exactly one step.
    EXPECT_EQ(scene->GetSceneTime(), 0.0f);
    runner->Frame(kStep);
    EXPECT_EQ(scene->GetSceneTime(), kStep);
}

} // namespace
