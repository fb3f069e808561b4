// The headless host and the driver's target resolution and queries.
#include "headless_host.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/class_library.h"
#include "platform/engine/config.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/render/render.h"
#include "sdl_log_bridge.h"

namespace fs = std::filesystem;

namespace ov {

HostHooks& Hooks() {
    static HostHooks h;
    return h;
}

// ---- target resolution ------------------------------------------------------------
namespace {
std::shared_ptr<Component> liveComponent(const std::string& className) {
    const ClassInfo* info = Reflection::Find(className);
    if (!info) return nullptr;
    if (info->instance)
        if (auto inst = info->instance()) return inst;
    std::shared_ptr<Component> found;
    VisitTrees(Engine::Get().roots(), TreeWalk::Alive, [&](GameObject& o) {
        for (auto& c : o.components())
            if (c->classInfo() == info) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}
}  // namespace

GameObject* ResolveTarget(const std::string& target, std::string& why) {
    if (target.empty()) {
        why = "empty target";
        return nullptr;
    }
    if (target[0] == '/') {
        std::string p = target.substr(1);
        auto slash = p.find('/');
        std::string rootName = p.substr(0, slash);
        for (GameObject* r : Engine::Get().roots()) {
            if (r->name != rootName) continue;
            if (slash == std::string::npos) return r;
            if (GameObject* o = r->Find(p.substr(slash + 1))) return o;
        }
        why = "no object at " + target;
        return nullptr;
    }
    auto dot = target.find('.');
    if (dot == std::string::npos) {
        why = "a target reads Class.field or /Root/Child, not '" + target + "'";
        return nullptr;
    }
    std::string cls = target.substr(0, dot);
    std::string rest = target.substr(dot + 1);
    std::string sub;
    if (auto slash = rest.find('/'); slash != std::string::npos) {
        sub = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
    }
    int index = -1;
    if (auto br = rest.find('['); br != std::string::npos) {
        auto close = rest.find(']', br);
        auto n = close == std::string::npos ? std::nullopt : TryParseInt(rest.substr(br + 1, close - br - 1));
        if (!n || *n < 0) {
            why = "bad index in '" + target + "'";
            return nullptr;
        }
        index = *n;
        rest = rest.substr(0, br);
    }
    const ClassInfo* info = Reflection::Find(cls);
    if (!info) {
        why = "unknown class '" + cls + "'";
        return nullptr;
    }
    const FieldInfo* f = info->Field(rest);
    if (!f || !f->object) {
        why = "class " + cls + " has no object field '" + rest + "'";
        return nullptr;
    }
    auto comp = liveComponent(cls);
    if (!comp) {
        why = "no live " + cls + " component";
        return nullptr;
    }
    GameObject* o = f->object(*comp, index);
    if (!o) {
        why = target + " holds no object" + (index >= 0 ? " at that index" : "");
        return nullptr;
    }
    if (!sub.empty()) {
        GameObject* s = o->Find(sub);
        if (!s) {
            why = "no child '" + sub + "' under " + cls + "." + rest;
            return nullptr;
        }
        return s;
    }
    return o;
}

// ---- host ---------------------------------------------------------------------------
HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)) {
    Engine::Reset();
    Application::ResetQuit();
    Application::TakeOpenedUrls();
    Application::SetPlatformName("headless");
    Application::SetUrlOpener(nullptr);
    Application::TakeFailedLinks();   // a fresh run owes the user no older notice
    if (options_.dataDir.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "ovelta-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw DriverError("cannot make a temporary data folder");
        dataDir_ = tmpl;
        ownsDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
        std::error_code ec;
        fs::create_directories(dataDir_, ec);
    }
    Application::SetFolders(dataDir_, dataDir_ + "/cache");
    Log::OpenFile(dataDir_ + "/ovelta.log");
    if (!options_.assetsDir.empty()) Resources::SetAssetRoot(options_.assetsDir);
    Resources::SetBankFolder(options_.bankDir);
    Config::Clear();
    Config::LoadFolder(Resources::AssetRoot() + "/config");
    InstallPrefs(std::make_unique<PreferencesStore>(dataDir_ + "/prefs.sqlite"));
    if (options_.seed) EngineRandom::Seed(*options_.seed);
    Engine::Get().SetDisplaySize(options_.width, options_.height);
    RouteSdlLogToEngineLog();
    if (options_.draw) {
        render::InstallSdlCodec();
        renderer_ = render::CreateOffscreenRenderer(options_.width, options_.height);
        Engine::Get().SetRenderer(renderer_.get());
    }
    Engine::Get().SetDrawEveryFrame(false);
    if (Hooks().afterSetup) Hooks().afterSetup();
}

HeadlessHost::~HeadlessHost() {
    if (Hooks().beforeTeardown) Hooks().beforeTeardown();
    Engine::Get().SetRenderer(nullptr);
    Engine::Reset();
    renderer_.reset();
    InstallPrefs(nullptr);
    Log::CloseFile();
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

void HeadlessHost::frame() {
    Engine::Get().RunFrame(kFrame);
    if (Hooks().eachFrame) Hooks().eachFrame();
}

void HeadlessHost::SetSize(int w, int h) {
    if (w <= 0 || h <= 0) throw DriverError("size needs two positive numbers");
    Engine::Get().SetDisplaySize(w, h);
}
void HeadlessHost::Seed(uint64_t seed) {
    EngineRandom::Seed(seed);
}
void HeadlessHost::Start() {
    Load("GirisScene");
}
void HeadlessHost::Load(const std::string& scene) {
    if (!Engine::Get().LoadSceneNow(scene)) throw DriverError("scene '" + scene + "' could not be loaded");
    frame();
}
void HeadlessHost::Wait(double seconds) {
    if (seconds < 0 || !std::isfinite(seconds)) throw DriverError("wait needs a number of seconds");
    long long n = std::llround(seconds / kFrame);
    for (long long i = 0; i < n; ++i) frame();
}
void HeadlessHost::Frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}
void HeadlessHost::TimeScale(float scale) {
    Time::setTimeScale(scale);
}

void HeadlessHost::Tap(const std::string& target) {
    GameObject& o = Resolve(target);
    if (!o.activeInHierarchy()) throw DriverError(target + " is not shown");
    RectF r = Engine::Get().PixelRect(o);
    TapAt(r.x + r.w / 2, r.y + r.h / 2);
}
void HeadlessHost::TapAt(float x, float y) {
    Engine::Get().QueueMouse(true, x, y);
    Engine::Get().QueueMouse(false, x, y);
    frame();
}
void HeadlessHost::Touch(TouchPhase phase, float x, float y) {
    Engine::Get().QueueTouch(phase, x, y, 0);
    frame();
}

void HeadlessHost::Call(const std::string& classOp, const std::optional<std::string>& arg) {
    auto dot = classOp.find('.');
    if (dot == std::string::npos) throw DriverError("call needs Class.Op");
    std::string cls = classOp.substr(0, dot), opName = classOp.substr(dot + 1);
    const ClassInfo* info = Reflection::Find(cls);
    if (!info) throw DriverError("unknown class '" + cls + "'");
    const OperationInfo* op = info->Operation(opName);
    if (!op) throw DriverError("class " + cls + " has no bindable operation '" + opName + "'");
    auto comp = liveComponent(cls);
    if (!comp) throw DriverError("no live " + cls + " component");
    Argument a;
    if (op->arg == Argument::Kind::Int) {
        if (!arg) throw DriverError(classOp + " needs an integer argument");
        auto n = TryParseInt(*arg);
        if (!n) throw DriverError(classOp + " needs an integer argument, not '" + *arg + "'");
        a = Argument::Int(*n);
    } else if (op->arg == Argument::Kind::String) {
        if (!arg) throw DriverError(classOp + " needs a text argument");
        a = Argument::String(*arg);
    } else if (arg) {
        throw DriverError(classOp + " takes no argument");
    }
    op->call(*comp, a);
}

void HeadlessHost::Pause() {
    Engine::Get().Pause(true);
}
void HeadlessHost::Resume() {
    Engine::Get().Pause(false);
}

void HeadlessHost::Screenshot(const std::string& file) {
    if (!renderer_) throw DriverError("this host draws nothing (no renderer)");
    Engine::Get().Draw();
    RgbImage img = renderer_->ReadFrame();
    std::vector<uint8_t> png;
    if (!Codec() || !Codec()->EncodePng(img, png)) throw DriverError("PNG encoding failed");
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!out) throw DriverError("cannot write " + file);
}

// ---- queries ------------------------------------------------------------------------
GameObject& HeadlessHost::Resolve(const std::string& target) {
    std::string why;
    GameObject* o = ResolveTarget(target, why);
    if (!o) throw DriverError(why);
    return *o;
}

std::shared_ptr<Component> HeadlessHost::LiveComponent(const std::string& className) {
    return liveComponent(className);
}

std::string HeadlessHost::Scene() const {
    return Engine::Get().activeSceneName();
}

std::string HeadlessHost::Text(const std::string& target) {
    GameObject& o = Resolve(target);
    ov::Text* t = o.GetComponent<ov::Text>();
    if (!t) t = o.GetComponentInChildren<ov::Text>();
    if (!t) throw DriverError(target + " has no label");
    return EscapeForDriver(t->text);
}

bool HeadlessHost::Shown(const std::string& target) {
    return Resolve(target).activeInHierarchy();
}

std::string HeadlessHost::ColorOf(const std::string& target) {
    GameObject& o = Resolve(target);
    if (auto* img = o.GetComponent<Image>()) return FieldCodec<Color>::get(img->color);
    throw DriverError(target + " has no image");
}

namespace {
Button& buttonOf(HeadlessHost& h, const std::string& target) {
    auto* b = h.Resolve(target).GetComponent<Button>();
    if (!b) throw DriverError(target + " is not a button");
    return *b;
}
}  // namespace

bool HeadlessHost::Interactable(const std::string& target) {
    return buttonOf(*this, target).interactable;
}
bool HeadlessHost::Enabled(const std::string& target) {
    return buttonOf(*this, target).enabled;
}
std::string HeadlessHost::SizeOf(const std::string& target) {
    RectF r = Engine::Get().LayoutRect(Resolve(target));
    return ShortestNumber(r.w) + " " + ShortestNumber(r.h);
}
std::string HeadlessHost::PositionOf(const std::string& target) {
    return FieldCodec<Vec2>::get(Resolve(target).rect.position);
}
std::string HeadlessHost::SpriteOf(const std::string& target) {
    auto* img = Resolve(target).GetComponent<Image>();
    if (!img) throw DriverError(target + " has no image");
    return img->spriteName();
}
int HeadlessHost::Children(const std::string& target) {
    return int(Resolve(target).childCount());
}

std::string HeadlessHost::Field(const std::string& classField) {
    auto dot = classField.find('.');
    if (dot == std::string::npos) throw DriverError("field needs Class.name");
    std::string cls = classField.substr(0, dot), name = classField.substr(dot + 1);
    const ClassInfo* info = Reflection::Find(cls);
    if (!info) throw DriverError("unknown class '" + cls + "'");
    const FieldInfo* f = info->Field(name);
    if (!f || !f->get) throw DriverError("class " + cls + " has no field '" + name + "'");
    auto comp = liveComponent(cls);
    if (!comp) throw DriverError("no live " + cls + " component");
    return f->get(*comp);
}

std::string HeadlessHost::Dump(const std::string& target) {
    std::ostringstream out;
    int depth = 0;
    auto enter = [&](GameObject& o) {
        out << std::string(depth * 2, ' ') << o.name;
        if (auto* t = o.GetComponent<ov::Text>()) out << " \"" << EscapeForDriver(t->text) << "\"";
        if (auto* b = o.GetComponent<Button>()) out << (b->interactable && b->enabled ? " [button]" : " [button off]");
        out << "\n";
        ++depth;
    };
    auto leave = [&](GameObject&) { --depth; };
    if (target.empty()) VisitTrees(Engine::Get().roots(), TreeWalk::Active, enter, leave);
    else VisitTree(Resolve(target), TreeWalk::Active, enter, leave);
    return out.str();
}

}  // namespace ov
