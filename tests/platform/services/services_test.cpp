/*
 * Runs the local services without a game, on a temporary folder and a clock that moves only when
 * told to. Answers are queued and reach their receivers in deliver(), so a test can act between an
 * event and its report. Restarting commits and builds the services anew over the same folder,
 * which separates what is stored from what is merely remembered.
 */
#include "platform/services/services.h"

#include <gmock/gmock.h>

#include "platform/resources/resources.h"
#include "platform/resources/settings.h"
#include "platform/services/clock.h"
#include "platform/services/local/local_services.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The services are built from the three members above them, so they have to stay declared last.
struct LocalServicesTest : testing::Test {
    test::TemporaryFolder folder;
    Settings settings{Resources{{}}};
    Clock clock{DateTime{2027, 1, 4, 12}};
    std::optional<Services> services{std::in_place, folder.path(), settings, clock};

    void restart() {
        // The commit has to come first, since emplace destroys the old services before it builds
        // the new ones. References taken from the old services end here too, and callers must
        // fetch them again.
        services->commit();
        services.emplace(folder.path(), settings, clock);
    }
};

struct WallLog : OfferWallListener {
    std::vector<std::string> events;

    void on_request_failure(const Placement&, std::string_view) override {
        events.push_back("failure");
    }
    void on_content_ready(const Placement&) override { events.push_back("ready"); }
    void on_content_dismiss(const Placement&) override { events.push_back("dismiss"); }
    void on_balance(std::string_view, int balance) override {
        events.push_back("balance " + std::to_string(balance));
    }
};

TEST_F(LocalServicesTest, TheCloudTheBestScoresAndTheLogOutliveARestart) {
    services->cloud().set_number("Prism", -5);
    // The highest figure comes in the middle, so 60 is right only if the later 20 does not replace
    // it.
    for (const int figure : {0, 60, 20}) {
        services->game_service().report_score("tower", figure);
        services->game_service().report_progress("field", figure);
    }
    services->analytics().send("Clear", {{"Stage", 3}});
    restart();

    EXPECT_EQ(services->cloud().get_number("Prism"), -5);
    // A number read as text gives an empty string and not "-5".
    EXPECT_EQ(services->cloud().get_text("Prism"), "");
    EXPECT_EQ(services->game_service().best_score("tower"), 60);
    // A board without a score is told apart from one whose best score is 0.
    EXPECT_EQ(services->game_service().best_score("story"), std::nullopt);
    EXPECT_EQ(services->game_service().progress("field"), 60);
    EXPECT_EQ(ResourceFile{folder.path() / "analytics.log"}.read(),
              "2027-01-04T12:00:00 Clear Stage=3\n");
}

TEST_F(LocalServicesTest, AnAdvertAnswersOnceAndOnlyALivingReceiver) {
    std::vector<AdvertResult> results;
    const auto note = [&](AdvertResult result) { results.push_back(result); };
    LocalAdverts& adverts = services->local().adverts;

    const Subscription first = adverts.show("", note);
    // One advert is already open, so this request is refused, and its failure is queued ahead of
    // the first one's result.
    const Subscription while_busy = adverts.show("", note);
    adverts.close(AdvertResult::Finished);
    // Nothing is open any more, so the second close must not add another answer.
    adverts.close(AdvertResult::Finished);
    Subscription gone = adverts.show("", note);
    adverts.close(AdvertResult::Skipped);
    // The result is already queued at this point; cancelling before the delivery must still drop
    // it.
    gone.cancel();
    EXPECT_TRUE(results.empty());

    services->deliver();
    EXPECT_THAT(results, ElementsAre(AdvertResult::Failed, AdvertResult::Finished));
}

TEST_F(LocalServicesTest, OffersPayOnceOrOnceADayAndAVideoOnlyWhenWatched) {
    // Plays one whole visit to the wall and returns what the listener heard. The log is declared
    // before the subscription and so outlives it, while the restart at the end makes the next
    // visit depend on what was saved.
    const auto take_every_offer = [&](AdvertResult video) {
        LocalOfferWall& wall = services->local().offer_wall;
        WallLog log;
        const Subscription subscription = wall.subscribe(log);
        const Placement placement = wall.create_placement("infield");
        wall.connect();
        wall.request_content(placement);
        services->deliver();
        wall.show_content(placement);
        for (const Offer& offer : wall.offers()) {
            wall.take(offer);
        }
        // Taking the video offer opens an advert, and the result given here decides whether that
        // offer pays.
        services->local().adverts.close(video);
        services->deliver();
        wall.close();
        wall.request_balance();
        services->deliver();
        restart();
        return log.events;
    };
    // The other offers pay 35 and the skipped video nothing. Watching it on the second visit adds
    // 10, and a third visit on the same day leaves the balance at 45.
    EXPECT_THAT(take_every_offer(AdvertResult::Skipped),
                ElementsAre("ready", "dismiss", "balance 35"));
    EXPECT_EQ(take_every_offer(AdvertResult::Finished).back(), "balance 45");
    EXPECT_EQ(take_every_offer(AdvertResult::Finished).back(), "balance 45");
    // One day later the daily offers pay again, 15 in all, which takes 45 to 60.
    clock.advance(24 * 3600);
    EXPECT_EQ(take_every_offer(AdvertResult::Finished).back(), "balance 60");
    // The restart inside the previous visit has replaced the services, so the network is switched
    // off on the new ones. The failed request is then the only event: showing, closing and asking
    // for the balance stay silent.
    services->network().set_reachable(false);
    EXPECT_THAT(take_every_offer(AdvertResult::Finished), ElementsAre("failure"));
}

TEST_F(LocalServicesTest, TheTimeServerIsBelievedOnlyWithAGoodAnswer) {
    const std::string date = "Tue, 05 Jan 2027 08:00:00 GMT";
    // The first answer also shows that the header's name may be in small letters. A good date does
    // not rescue a 503, and a 200 needs a date that can be read.
    const std::pair<std::string, std::optional<DateTime>> cases[] = {
        {"HTTP/1.1 200 OK\r\ndate: " + date, DateTime::parse_http(date).value()},
        {"HTTP/1.1 503 Unavailable\r\nDate: " + date, std::nullopt},
        {"HTTP/1.1 200 OK", std::nullopt},
        {"HTTP/1.1 200 OK\r\nDate: Tue, 05 Jax 2027 08:00:00 GMT", std::nullopt},
        {"", std::nullopt},
    };
    // With no server set, the device's own clock answers.
    EXPECT_EQ(services->time_server().now(), clock.now());
    for (const auto& [head, expected] : cases) {
        const test::LoopbackServer server{head};
        settings.set("time_server", server.address());
        // The round before has left the network unreachable.
        services->network().set_reachable(true);
        EXPECT_EQ(services->time_server().now(), expected) << head;
        services->network().set_reachable(false);
        // The server would still answer, so this also shows that an earlier good time is not
        // handed out again.
        EXPECT_FALSE(services->time_server().now());
    }
}

TEST_F(LocalServicesTest, OnlyWebAddressesAreOpened) {
    // The first address is opened; the other three must leave it standing as the last one opened.
    for (const char* address : {"https://example.org/", "", "file:///etc/passwd", "--help"}) {
        services->links().open(address);
        EXPECT_EQ(services->links().last_opened(), "https://example.org/");
    }
}

}  // namespace
}  // namespace platform
