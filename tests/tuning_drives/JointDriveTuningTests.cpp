// Joint drives as the tuning overlay changes them: at once on the live
// fighter, kept through the ragdoll's own drive changes, and written back
// into the one place of the fighter's template they came from.
#include "../combat_ragdoll/FighterFixture.h"

#include "lab/JsonNumberEdit.h"
#include "lab/TuningOverlay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Sets spring and damper and leaves the rest of the drive as a default JointDrive has it.
engine::JointDrive Drive(float spring, float damper) {
    engine::JointDrive d;
    d.positionSpring = spring;
    d.positionDamper = damper;
    return d;
}

// Binary mode keeps the bytes as they are on disk, without newline translation, so edits can be
// compared byte by byte. A file that cannot be opened reads as an empty string.
std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Arm and Leg both have an angularXDrive spring of 300.0, so an edit that reaches the wrong child
// shows up in the text. The Arm's joint is components[1], behind the Rigidbody, and its
// angularYZDrive has no damper, which the test of an added member relies on.
const char* kTemplate = R"({
  "name": "F",
  "children": [
    { "name": "Arm",
      "components": [
        { "type": "Rigidbody", "fields": { "mass": 2 } },
        { "type": "ConfigurableJoint",
          "fields": {
            "angularXDrive": {
              "positionSpring": 300.0,
              "positionDamper": 30
            },
            "angularYZDrive": {
              "positionSpring": 250
            }
          } }
      ] },
    { "name": "Leg", "components": [ { "type": "ConfigurableJoint", "fields": { "angularXDrive": { "positionSpring": 300.0 } } } ] }
  ]
}
)";

} // namespace

// Compares whole texts rather than parsed values, so a change to layout, key order or another
// number's spelling fails as well.
TEST(JsonNumberEdit, ChangesOnlyTheNumberAtItsPathOrAddsTheMissingMember) {
    struct Case {
        const char* path;
        double value;
        const char* from;   // the changed number is the first `before` after this
        const char* before;
        const char* after;
    };
    // The paths mix selection by member value with selection by index: children[1].components[0]
    // is the same Leg joint that the case before it finds by name. The results also fix the
    // spelling: -2 over 300.0 becomes -2.0 and keeps a decimal point, while 1e6 comes out as
    // 1e+06.
    const Case cases[] = {
        {"children[name=Arm].components[type=ConfigurableJoint].fields.angularXDrive.positionSpring", 480, "Arm", "300.0", "480.0"},
        {"children[name=Arm].components[type=ConfigurableJoint].fields.angularXDrive.positionDamper", 12.5, "Damper", "30", "12.5"},
        {"children[name=Leg].components[type=ConfigurableJoint].fields.angularXDrive.positionSpring", 1e6, "Leg", "300.0", "1e+06"},
        {"children[1].components[0].fields.angularXDrive.positionSpring", -2, "Leg", "300.0", "-2.0"},
        {"children[name=Arm].components[0].fields.mass", 2.25, "mass", "2", "2.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text = kTemplate, error;
        ASSERT_TRUE(SetJsonNumber(text, c.path, c.value, error)) << error;
        std::string expected = kTemplate;
        // The inner find goes to the anchor and the outer one searches on from there. With "Leg"
        // and "300.0" it passes over the Arm's equal spring and replaces the second one.
        expected.replace(expected.find(c.before, expected.find(c.from)), std::strlen(c.before), c.after);
        EXPECT_EQ(text, expected);
    }

    // A swing damper the file never had: added after the spring, on its own line, indented alike.
    std::string text = kTemplate, error;
    ASSERT_TRUE(SetJsonNumber(text, "children[name=Arm].components[type=ConfigurableJoint].fields.angularYZDrive.positionDamper",
                              40, error))
        << error;
    std::string expected = kTemplate;
    // The + 3 steps over the digits of 250, so the comma lands straight after the number. The new
    // member gets the 14 spaces its sibling has, and 40 is written without a decimal point because
    // there is no old spelling to follow.
    expected.insert(expected.find("250") + 3, ",\n              \"positionDamper\": 40");
    EXPECT_EQ(text, expected);
    // Parsing shows that the inserted text left valid JSON and that the member went into the Arm's
    // joint.
    EXPECT_EQ(nlohmann::json::parse(text)["children"][0]["components"][1]["fields"]["angularYZDrive"]["positionDamper"], 40);
}

// Each expected message is a fragment searched for in the error, so the wording around it may
// change. The fragments carry the path as far as the step that failed.
TEST(JsonNumberEdit, RefusesWhatIsNotThereAndNamesTheStep) {
    const std::pair<const char*, const char*> cases[] = {
        {"children[name=Neck].components[0].fields.mass", "children[name=Neck]: no such element"},
        {"children[name=Arm].parts[0].x", "children[name=Arm].parts: not there"},
        {"children[name=Arm].components[7].fields.mass", "components[7]: no such element"},
        {"children[name=Arm].name", "children[name=Arm].name: not a number"},
        {"children[name=Arm].components[type=ConfigurableJoint].fields.angularXDrive", "angularXDrive: not a number"},
        {"name.x", "name: not an object"},
        {"children[name=Arm", "without its ']'"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        std::string text = kTemplate, error;
        EXPECT_FALSE(SetJsonNumber(text, path, 1, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
        // A refused edit must leave the caller's text exactly as it was.
        EXPECT_EQ(text, kTemplate);
    }
    // The array is closed by a brace. The number at a[0] comes before the damage, yet the edit is
    // refused, since the text as a whole has to be valid.
    std::string broken = "{\"a\": [1, 2}", error;
    EXPECT_FALSE(SetJsonNumber(broken, "a[0]", 3, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_EQ(broken, "{\"a\": [1, 2}");
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class JointDriveTuning : public FighterFixture {};

TEST_F(JointDriveTuning, ADesignersDriveActsAtOnceAndIsWhatAKnockOutRecoversTo) {
    ASSERT_TRUE(Spawn());
    Frames(30);
    engine::ConfigurableJoint* leg = JointOf(4);
    // Read before anything is changed, as the reference for a joint the designer never touches.
    const float otherHip = JointOf(7)->GetAngularXDrive().positionSpring; // the template's
    const engine::JointDrive x = Drive(1234, 40), yz = Drive(2345, 50);
    ragdoll->SetDesignerDrives(leg, x, yz);
    EXPECT_EQ(leg->GetAngularXDrive(), x);
    EXPECT_EQ(leg->GetAngularYZDrive(), yz);
    Seconds(1); // walking and balancing keep it
    EXPECT_EQ(leg->GetAngularXDrive(), x);
    // DesignerDrives returns a pair in the order SetDesignerDrives takes them: X first, YZ second.
    EXPECT_EQ(ragdoll->DesignerDrives(leg).second, yz);

    ragdoll->SetActiveRagdoll(true, false); // knocked out: limp
    // Being limp shows as a spring of 25 on the drives, which is the value the leg must still have
    // after the next designer change.
    ASSERT_TRUE(AllDrivesAt(25));
    const engine::JointDrive later = Drive(777, 7);
    // While the body is limp, the new drives are remembered but not applied. Applying them at once
    // would stiffen one leg of a knocked out fighter.
    ragdoll->SetDesignerDrives(leg, later, later);
    EXPECT_EQ(leg->GetAngularXDrive().positionSpring, 25) << "a limp body stays limp until it recovers";
    ragdoll->SetActiveRagdoll(false, false);
    // Recovery takes the latest designer drives, 777 and 7, and not the 1234 and 2345 springs that
    // were live when the knock out began.
    EXPECT_EQ(leg->GetAngularXDrive(), later);
    EXPECT_EQ(leg->GetAngularYZDrive(), later);
    // The other joints came back to their own drives from the template.
    EXPECT_EQ(JointOf(7)->GetAngularXDrive().positionSpring, otherHip);
}

TEST_F(JointDriveTuning, WriteBackChangesThePartsNumberInTheTemplateFileOnly) {
    ASSERT_TRUE(Spawn());
    engine::SceneObject* root = character->GetSceneObject();
    auto file = engine::Resources::FilePath("Fighters/PlayerFighter");
    ASSERT_TRUE(file);
    // In a level the fighter is renamed; the level file names its template.
    auto levelFile = engine::Resources::FilePath("Levels/TutorialLevel2");
    ASSERT_TRUE(levelFile);
    // The object's name in the level is looked up to get its template. An unknown name and a level
    // file that does not exist both give an empty string instead of an error.
    EXPECT_EQ(TuningOverlay::FighterTemplate(*levelFile, "Player"), "Fighters/PlayerFighter");
    EXPECT_EQ(TuningOverlay::FighterTemplate(*levelFile, "Enemy"), "Fighters/EnemyFighter");
    EXPECT_EQ(TuningOverlay::FighterTemplate(*levelFile, "Nobody"), "");
    EXPECT_EQ(TuningOverlay::FighterTemplate(*levelFile + ".missing", "Player"), "");

    engine::ConfigurableJoint* shin = JointOf(8); // LowerLegL
    // With both flags false the path ends in angularYZDrive and positionDamper. It starts below
    // the root, so the root's own name in a level plays no part in it.
    std::string path = TuningOverlay::DrivePath(*shin, root, false, false);
    EXPECT_EQ(path, "children[name=LowerLegL].components[type=ConfigurableJoint].fields.angularYZDrive.positionDamper");

    const std::string original = Slurp(*file);
    // The edit runs on a copy in saveDir, so the real template is never written. The directory has
    // to exist first because ofstream does not create one.
    std::string copy = (saveDir / "PlayerFighter.json").string();
    std::filesystem::create_directories(saveDir);
    // The temporary stream closes at the end of this statement, so the copy is complete on disk
    // before SetJsonNumberInFile opens it.
    std::ofstream(copy, std::ios::binary) << original;
    std::string message;
    ASSERT_TRUE(SetJsonNumberInFile(copy, path, 81.5, message)) << message;
    const std::string edited = Slurp(copy);

    // Only the bytes of that one number differ.
    size_t head = 0;
    while (head < edited.size() && edited[head] == original[head]) ++head;
    // Head counts the equal bytes from the front and tail those from the back. The bound
    // edited.size() - head stops the two from overlapping.
    size_t tail = 0;
    while (tail < edited.size() - head && edited[edited.size() - 1 - tail] == original[original.size() - 1 - tail]) ++tail;
    // What lies between is the whole new number only if it differs from the old one in its first
    // and last characters. Against an old 80.0, for example, the shared 8 would count as head and
    // leave 1.5, so choose the test value with the template in mind.
    EXPECT_EQ(edited.substr(head, edited.size() - head - tail), "81.5");
    double damper = 0; // the template's, as its file writes it
    const nlohmann::json templateJson = nlohmann::json::parse(original);
    for (const nlohmann::json& child : templateJson["children"])
        if (child["name"] == "LowerLegL")
            for (const nlohmann::json& c : child["components"])
                if (c["type"] == "ConfigurableJoint") damper = c["fields"]["angularYZDrive"]["positionDamper"].get<double>();
    // The same cut in the original must hold the old damper, which proves that the bytes replaced
    // were that number and no neighbour.
    EXPECT_EQ(std::stod(original.substr(head, original.size() - head - tail)), damper);

    nlohmann::json before = nlohmann::json::parse(original), after = nlohmann::json::parse(edited);
    // Makes the same change on the parsed original, so the comparison below covers the rest of the
    // template as data too.
    for (nlohmann::json& child : before["children"])
        if (child["name"] == "LowerLegL")
            for (nlohmann::json& c : child["components"])
                if (c["type"] == "ConfigurableJoint") c["fields"]["angularYZDrive"]["positionDamper"] = 81.5;
    EXPECT_EQ(after, before);
    // No .tmp file may be left beside the edited one.
    EXPECT_FALSE(std::filesystem::exists(copy + ".tmp"));
}
