// The promotion bridge: results from the native library reaching the kit
// manager, the editor stand-in, the text receivers and the iOS receiver.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "publisher/promo/android_proxies.h"
#include "publisher/promo/editor_promotion.h"
#include "publisher/promo/ios_callback_receiver.h"
#include "publisher/promo/message_handler.h"
#include "tests/publisher/kit_fixture.h"

namespace kit_test {
namespace {

using zsk::PromotionResultEnum;
using zsk::ZentropePromo;
using zsk::ZentropeSdkManager;

// Adds to the kit fixture a scene that is already past its start, and a reader for the stored
// consent. The tests compare the whole journal, not single entries, so an extra, missing or
// reordered event fails them.
class KitPromo : public KitTest {
 protected:
  // Loader scene with the kit on the fake Android library, past its start routine.
  std::shared_ptr<FakeNativeLibrary> startOnAndroid() {
    // The fake library goes in before the kit joins the scene, so the start routine finds it. The
    // journal also listens before the first frame, since the announced consent falls in that frame
    // and the check below needs it.
    auto library = useFakeAndroid();
    zsk::addKitToScene(world());
    journalKitEvents();
    frames();  // start routine: asks for the promotion, announces the stored consent
    EXPECT_EQ(library->count("ShowPromotion"), 1);
    EXPECT_EQ(journal, (Journal{"consent:true"}));
    // Emptied so that a caller's journal holds only what its own steps cause.
    journal.clear();
    return library;
  }
  // The fallback of -1 keeps an entry that was not written apart from a refusal (0) and an
  // acceptance (1).
  int storedConsent() { return world().prefs().getInt("gdpr_consent", -1); }
};

// Results 3 and 4 are answers to the consent question, and both count as loaded. One such result
// yields the closing event as well, although the library sends no close notice here.
TEST_F(KitPromo, ConsentResultsGiveConsentThenLoadedThenClosedInTheNextFrame) {
  struct Case {
    int result;
    bool consent;
  };
  for (const Case c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.result);
    // The framework builds one fixture for the whole test, so each case tears it down and sets it
    // up by hand to get a fresh world and journal. The last case is left standing for the
    // framework's own teardown.
    TearDown();
    SetUp();
    auto library = startOnAndroid();
    library->sendPromotionResult(c.result);
    EXPECT_TRUE(journal.empty());  // waits for the main thread
    frames();
    // The start announced consent; an answer that repeats it is stored and not raised again.
    const Journal expected =
        c.consent ? Journal{"loaded:true", "closed"} : Journal{"consent:false", "loaded:true", "closed"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(storedConsent(), c.consent ? 1 : 0);
  }
}

TEST_F(KitPromo, LoadResultsWithoutConsent) {
  struct Case {
    int result;
    const char* expected;
  };
  // Results 0 and 1 count as loaded, 2 and 5 as not loaded.
  const Case cases[] = {{0, "loaded:true"}, {1, "loaded:true"}, {2, "loaded:false"}, {5, "loaded:false"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    TearDown();
    SetUp();
    // Country and consent are written before the kit is added, so that its start already finds
    // them.
    world().prefs().setInt("gdpr_country", 0);
    world().prefs().setInt("gdpr_consent", 0);
    auto library = useFakeAndroid();
    zsk::addKitToScene(world());
    frames();
    // The journal is attached after the start frames here, so events of the start do not enter it
    // and nothing has to be cleared.
    journalKitEvents();
    library->sendPromotionResult(c.result);
    frames();
    // A single entry: unlike results 3 and 4, these raise neither a consent nor a closing event.
    EXPECT_EQ(journal, (Journal{c.expected}));
    EXPECT_EQ(storedConsent(), 0);  // untouched
  }
}

// The close notice carries no answer of its own, so the consent raised and stored comes from the
// status the fake library holds. A first launch, where nothing was answered yet, is stored as 0
// just like a refusal.
TEST_F(KitPromo, CloseNoticeAsksTheLibraryForItsOptInStatus) {
  struct Case {
    zsk::GDPROptInStatus status;
    const char* consent;
    int stored;
    const char* line;
  };
  // The start announced consent: an accepted status repeats it and raises nothing new.
  const Case cases[] = {
      {zsk::GDPROptInStatus::GDPR_ACCEPTED, nullptr, 1, "ZentropeSDK > Android IsGDPR Optin : GDPR_ACCEPTED"},
      {zsk::GDPROptInStatus::GDPR_REFUSED, "consent:false", 0,
       "ZentropeSDK > Android IsGDPR Optin : GDPR_REFUSED"},
      {zsk::GDPROptInStatus::GDPR_FIRST_LAUNCH, "consent:false", 0,
       "ZentropeSDK > Android IsGDPR Optin : GDPR_FIRST_LAUNCH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TearDown();
    SetUp();
    auto library = startOnAndroid();
    library->optinStatus = static_cast<int>(c.status);
    library->sendPromotionClosed();
    // The capture opens after the notice was sent and must still see the line, so the status has
    // to be asked for during the frames that follow, not while the notice is being sent.
    eng::LogCapture capture;
    frames();
    // Where consent changes it comes before the closing event, so a listener to the close can
    // already rely on the new value.
    EXPECT_EQ(journal, (c.consent ? Journal{c.consent, "closed"} : Journal{"closed"}));
    EXPECT_EQ(storedConsent(), c.stored);
    EXPECT_TRUE(capture.contains(c.line));
  }
}

#ifndef __EMSCRIPTEN__
// Four threads make 100 calls each while the main thread runs frames. Threads 0 and 2 pass true, 1
// and 3 pass false, so both counters must end at 4 / 2 * 100 = 200; a lost or doubled call shifts
// one of them.
TEST_F(KitPromo, ProxiesCalledFromManyNativeThreadsDeliverEachCallOnceOnTheMainThread) {
  auto library = useFakeAndroid();
  // Showing the consent window is what hands the library its proxy, so the lookup has to come
  // after this call.
  ASSERT_TRUE(ZentropePromo::ShowGDPR(world()));
  auto gdpr = library->proxy("OpenZentropeGdprWindow");
  ASSERT_TRUE(gdpr);
  // Plain integers are enough because the subscriber runs on the main thread only; the native
  // threads just queue their calls.
  int accepted = 0, refused = 0;
  ZentropePromo::onGDPRResult.subscribe([&](ZentropePromo::OnGDPRResultArgs args) {
    note("gdpr");
    ++(args.HasBeenAccepted ? accepted : refused);
  });
  constexpr int kThreads = 4, kEach = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) EXPECT_TRUE(gdpr->invoke("OnResult", {t % 2 == 0}));
      // Calls that do not fit the interface are refused.
      EXPECT_FALSE(gdpr->invoke("OnResult", {7}));
      // The call above passes an integer where a boolean belongs, and this one names a method of
      // another callback type. Neither may reach the counters.
      EXPECT_FALSE(gdpr->invoke("OnCallback", {}));
    });
  // These frames run while the threads are still calling, so that filling and emptying the queue
  // overlap.
  for (int i = 0; i < 20; ++i) frames();
  for (auto& t : threads) t.join();
  // After the joins no further call can arrive, so this last run empties the queue before the
  // totals are compared.
  frames();
  EXPECT_EQ(accepted, kThreads / 2 * kEach);
  EXPECT_EQ(refused, kThreads / 2 * kEach);
}
#endif

TEST_F(KitPromo, ErrorProxyAndProxiesWithoutCallback) {
  auto library = useFakeAndroid();
  ASSERT_TRUE(ZentropePromo::Initialize(world()));
  std::vector<std::string> errors;
  // Registering the callback makes the facade set a proxy on the library, which is why the proxy
  // can be fetched only afterwards.
  ZentropePromo::ZentropePromotion()->RegisterErrorCallback([&](std::string m) { errors.push_back(m); });
  EXPECT_EQ(library->count("set errorCallback"), 1);
  auto error = library->proxy("errorCallback");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->javaInterface(), "com.zentrope.promotion.Plinthor.PlinthorHelper.OnErrorCallback");
  onNativeThread([&] {
    EXPECT_TRUE(error->invoke("OnError", {std::string("network down")}));
    EXPECT_TRUE(error->invoke("OnError", {zsk::JavaValue{}}));  // a null Java string
  });
  // Both calls were accepted on the other thread, yet nothing has arrived: delivery waits for the
  // frames below. The null string then comes through as an empty one, and the order of the calls
  // is kept.
  EXPECT_TRUE(errors.empty());
  frames(2);
  EXPECT_EQ(errors, (std::vector<std::string>{"network down", ""}));

  // A proxy with no callback ignores the library.
  zsk::AndroidIntResultProxy silent(nullptr);
  silent.OnResult(1);
  // A count of zero shows that a missing callback is noticed before anything is queued, not when
  // the queue is emptied.
  EXPECT_EQ(zsk::MainThreadExecuter::Instance().value()->pendingCount(), 0u);
}

// Nothing in this test initialises the facade, so the proxy finds no executer when it is built.
// That is reported once at construction, and later calls are dropped instead of being run on the
// calling thread.
TEST_F(KitPromo, ProxyMadeWithoutExecuterSaysSoAndDropsCalls) {
  eng::LogCapture capture;
  int calls = 0;
  zsk::AndroidSimpleCallback proxy([&] { ++calls; });
  EXPECT_TRUE(capture.contains("without a main-thread executer"));
  onNativeThread([&] { proxy.OnCallback(); });
  // Gives a call that was queued after all the chance to run, so that a count of zero means it was
  // dropped.
  frames();
  EXPECT_EQ(calls, 0);
}

TEST_F(KitPromo, AndroidQueriesAndSquare) {
  auto library = useFakeAndroid();
  library->inGdprCountry = true;
  // Opened before the first facade call, because that query also initialises the library; the
  // start and version lines checked below come from it.
  eng::LogCapture capture;
  auto inCountry = ZentropePromo::IsInGDPRCountry(world());
  ASSERT_TRUE(inCountry);
  EXPECT_TRUE(inCountry.value());
  EXPECT_TRUE(capture.contains("ZentropeSDK > Android isInGDPRCountry : True"));
  EXPECT_TRUE(capture.contains("ZentropeSDK > Android SDK native initialized."));
  EXPECT_TRUE(capture.contains("ZentropeSDK > Zentrope runtime SDK version : "));
  int ready = 0;
  ZentropePromo::onSquareReady.subscribe([&] { ++ready; });
  // The call succeeds although no square will come. A caller learns that only from the log line
  // and from the ready event staying away.
  ASSERT_TRUE(ZentropePromo::FetchSquare(world()));
  frames(2);
  EXPECT_EQ(ready, 0);  // the library has no square on Android
  EXPECT_TRUE(capture.contains("ZentropeSDK > Zentrope Square is not supported on Android platform."));
  EXPECT_EQ(ZentropePromo::ZentropePromotion()->GetCrossPromoURL(), "https://example.invalid/square");
}

// In the editor the request raises its events before it returns: the journal is compared without
// running a frame in between, where the Android results need one.
TEST_F(KitPromo, EditorRequestAnswersAtOnce) {
  ZentropePromo::SetPlatform(zsk::RuntimePlatform::Desktop);
  Journal facade;
  ZentropePromo::onPromotionResult.subscribe([&](ZentropePromo::OnPromotionResultArgs a) {
    facade.push_back("result:" + std::to_string(static_cast<int>(a.PromotionResult)));
  });
  ZentropePromo::onGDPRResult.subscribe([&](ZentropePromo::OnGDPRResultArgs a) {
    facade.push_back(a.HasBeenAccepted ? "gdpr:true" : "gdpr:false");
  });
  ZentropePromo::onPromotionClosed.subscribe([&] { facade.push_back("closed"); });
  eng::LogCapture capture;
  ASSERT_TRUE(ZentropePromo::RequestZentropePromo(world()));
  // One request gives a result, an acceptance and a close, in this order.
  EXPECT_EQ(facade, (Journal{"result:0", "gdpr:true", "closed"}));
  EXPECT_TRUE(capture.contains("ZentropeSDK > Promotion shown."));
  EXPECT_TRUE(capture.contains("ZentropeSDK > GDPR OptIn will always return GDPR_ACCEPTED in the editor."));
  EXPECT_TRUE(ZentropePromo::IsInGDPRCountry(world()).value());
  EXPECT_EQ(ZentropePromo::ZentropePromotion()->GetCrossPromoURL(),
            "https://www.zentrope.com/crosspromo/interstitiel_android.php?app=talverin");
  // The executer exists before any result can come from a library.
  EXPECT_TRUE(zsk::MainThreadExecuter::Instance());
}

TEST_F(KitPromo, UnsupportedPlatformFailsEveryCall) {
  ZentropePromo::SetPlatform(zsk::RuntimePlatform::IPhonePlayer);
  eng::LogCapture capture;
  // The second round shows that a failed start is not remembered as a finished one: it has to fail
  // again with the same message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    zsk::Status status = ZentropePromo::RequestZentropePromo(world());
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error(), "Build platform not supported by Zentrope's SDK.");
  }
  // The result converts to true when it holds a value, so this checks that the query failed, not
  // that the answer was no.
  EXPECT_FALSE(ZentropePromo::IsInGDPRCountry(world()));
  EXPECT_EQ(ZentropePromo::ZentropePromotion(), nullptr);
  EXPECT_FALSE(zsk::MainThreadExecuter::Instance());
  EXPECT_TRUE(capture.contains("ZentropeSDK > Build platform not supported by Zentrope's SDK."));
  // Android without a Java bridge cannot reach the library either.
  ZentropePromo::SetPlatform(zsk::RuntimePlatform::Android);
  EXPECT_EQ(ZentropePromo::Initialize(world()).error(), ZentropePromo::NoJavaBridgeError);
}

// Records the normalised points the facade passes on.
class RecordingPromotion : public zsk::EditorPromotion {
 public:
  explicit RecordingPromotion(std::vector<eng::Vec2>& points) : points_(points) {}
  void ShowSquare(eng::Vec2 p) override { points_.push_back(p); }

 private:
  // The list belongs to the test, because the recorder itself is moved into the facade. It must
  // outlive the last ShowSquare call.
  std::vector<eng::Vec2>& points_;
};

TEST_F(KitPromo, ShowSquareNormalisesAndFlipsTheScreenPoint) {
  std::vector<eng::Vec2> points;
  ZentropePromo::UseImplementation(std::make_unique<RecordingPromotion>(points));
  world().screen().setSize(1080, 1920);
  ASSERT_TRUE(ZentropePromo::ShowSquare(world(), eng::Vec2{0, 0}));
  // On a screen of 1080 by 1920 this gives x = 540 / 1080 = 0.5 and y = 1 - 1440 / 1920 = 0.25.
  // The origin above becomes (0, 1), since y is flipped.
  ASSERT_TRUE(ZentropePromo::ShowSquare(world(), eng::Vec2{540, 1440}));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_FLOAT_EQ(points[0].x, 0);
  EXPECT_FLOAT_EQ(points[0].y, 1);
  EXPECT_FLOAT_EQ(points[1].x, 0.5f);
  EXPECT_FLOAT_EQ(points[1].y, 0.25f);
}

TEST_F(KitPromo, MessageHandlerTextReceivers) {
  zsk::ZentropeMessageHandler::Create(world());
  zsk::ZentropeMessageHandler::Create(world());  // once only
  eng::Object* object = world().find("ZentropePromo");
  ASSERT_TRUE(object);
  EXPECT_EQ(object, zsk::ZentropeMessageHandler::HandlerObject());
  auto* handler = object->getComponent<zsk::ZentropeMessageHandler>();
  ASSERT_TRUE(handler);
  using H = zsk::ZentropeMessageHandler;
  Journal j;
  // Makes a listener that writes its name and value. It keeps the bare pointer to the name, which
  // holds because each name is a string literal.
  auto onBool = [&](const char* name) {
    return [&j, name](bool v) { j.push_back(std::string(name) + (v ? ":true" : ":false")); };
  };
  H::onInterstitielDidLoad.subscribe(onBool("didLoad"));
  H::onInterstitielDidClose.subscribe(onBool("didClose"));
  H::onIsGdpr.subscribe(onBool("isGdpr"));
  H::onInterstitielDidFailToLoad.subscribe([&] { j.push_back("didFail"); });
  H::onSquareIsReady.subscribe([&] { j.push_back("square"); });
  struct Case {
    const char* method;
    const char* text;
    const char* expected;
  };
  // Only the exact text "true" gives true; another case, a trailing space, "1" or an empty text
  // still raises the event, with false. The failure and square methods ignore their text.
  const Case cases[] = {
      {"isGdpr", "true", "isGdpr:true"},
      {"isGdpr", "True", "isGdpr:false"},
      {"isGdpr", "TRUE", "isGdpr:false"},
      {"isGdpr", "", "isGdpr:false"},
      {"isGdpr", "true ", "isGdpr:false"},
      {"interstitielDidLoad", "true", "didLoad:true"},
      {"interstitielDidLoad", "1", "didLoad:false"},
      {"interstitielDidClose", "true", "didClose:true"},
      {"interstitielDidClose", "false", "didClose:false"},
      {"interstitielDidFailToLoad", "true", "didFail"},
      {"squareIsReady", "", "square"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " \"" + c.text + "\"");
    j.clear();
    // The return value tells whether the method name is known and says nothing about the text.
    EXPECT_TRUE(handler->ReceiveMessage(c.method, c.text));
    EXPECT_EQ(j, (Journal{c.expected}));
  }
  EXPECT_FALSE(handler->ReceiveMessage("IsGdpr", "true"));  // names are exact
}

TEST_F(KitPromo, MessageHandlerRelaysFacadeEvents) {
  zsk::ZentropeMessageHandler::Create(world());
  using H = zsk::ZentropeMessageHandler;
  Journal j;
  H::onCrossPromoLoaded.subscribe([&](bool v) { j.push_back(v ? "loaded:true" : "loaded:false"); });
  H::onIsGdpr.subscribe([&](bool v) { j.push_back(v ? "gdpr:true" : "gdpr:false"); });
  H::onCrossPromoClosed.subscribe([&] { j.push_back("closed"); });
  H::onSquareIsReady.subscribe([&] { j.push_back("square"); });
  // Only results 0 and 1 are relayed as loaded. Results 3 and 4 arrive as false here, although the
  // kit's own journal counts them as loaded.
  for (int r = 0; r <= 5; ++r)
    ZentropePromo::onPromotionResult.raise(
        ZentropePromo::OnPromotionResultArgs(static_cast<PromotionResultEnum>(r)));
  ZentropePromo::onGDPRResult.raise(ZentropePromo::OnGDPRResultArgs(false));
  ZentropePromo::onPromotionClosed.raise();
  ZentropePromo::onSquareReady.raise();
  // Has no counterpart in the expected list: an error must not show up as one of the relayed
  // events.
  ZentropePromo::onErrorRaised.raise(ZentropePromo::OnErrorRaisedArgs("ignored"));
  EXPECT_EQ(j, (Journal{"loaded:true", "loaded:true", "loaded:false", "loaded:false", "loaded:false",
                        "loaded:false", "gdpr:false", "closed", "square"}));

  // Once the handler is gone it no longer listens.
  world().destroy(*world().find("ZentropePromo"));
  // Lets the removal of the object take effect before the event is raised again.
  frames();
  j.clear();
  ZentropePromo::onPromotionClosed.raise();
  EXPECT_TRUE(j.empty());
  // The facade's events outlive the handler, so its subscription has to be removed, not merely
  // left silent.
  EXPECT_EQ(ZentropePromo::onPromotionClosed.listenerCount(), 0u);
}

// This receiver reads booleans in any letter case, unlike the text receivers above, and text that
// is no boolean raises nothing instead of counting as false. Its events are members of the
// receiver, so the test subscribes to the instance.
TEST_F(KitPromo, IOSReceiverParsesBooleansInAnyCase) {
  auto& receiver = world().createObject("ZentropePromo").addComponent<zsk::ZentropeIOSCallbackReceiver>();
  Journal j;
  receiver.onPromotionResult.subscribe([&](ZentropePromo::OnPromotionResultArgs a) {
    j.push_back("result:" + std::to_string(static_cast<int>(a.PromotionResult)));
  });
  receiver.onGDPRResult.subscribe([&](ZentropePromo::OnGDPRResultArgs a) {
    j.push_back(a.HasBeenAccepted ? "gdpr:true" : "gdpr:false");
  });
  receiver.onPromotionClosed.subscribe([&] { j.push_back("closed"); });
  receiver.onSquareReady.subscribe([&] { j.push_back("square"); });
  struct Case {
    const char* method;
    const char* text;
    Journal expected;
  };
  // A load notice gives result 1 for true and 0 for false, so both count as loaded; the failure
  // notice gives 2.
  const Case cases[] = {
      {"InterstitielDidLoad", "TRUE", {"result:1"}},
      {"InterstitielDidLoad", "false", {"result:0"}},
      {"InterstitielDidFailToLoad", "False", {"result:2"}},
      {"InterstitielDidClose", "true", {"closed"}},
      {"IsGdpr", "True", {"gdpr:true"}},
      {"IsGdpr", "fAlSe", {"gdpr:false"}},
      {"SquareIsReady", "true", {"square"}},
      {"IsGdpr", "yes", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " \"" + c.text + "\"");
    j.clear();
    // A new capture for each case, so that a warning from one cannot satisfy the next.
    eng::LogCapture capture;
    EXPECT_TRUE(receiver.ReceiveMessage(c.method, c.text));
    EXPECT_EQ(j, c.expected);
    // Ties the warning to the silent case: it must appear when no event is expected and stay away
    // otherwise.
    EXPECT_EQ(capture.contains("is not a boolean"), c.expected.empty());
  }
}

}  // namespace
}  // namespace kit_test
