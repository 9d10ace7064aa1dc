// Taking a player to another device: a code shown on the first, claimed once on the second, which
// gets a token of its own while the first device's stops signing in.
#include <gtest/gtest.h>

#include <cctype>

#include "server/tests/service_fixture.h"

namespace server_test {
namespace {

using Transfer = ServiceFixture;

std::string claimBody(const std::string& code) { return R"({"code":")" + code + R"("})"; }

TEST_F(Transfer, ACodeTakesThePlayerToANewDeviceOnce) {
  auto me = newPlayer();
  server::Answer offered = service_->offerTransfer(me.player);
  ASSERT_EQ(offered.status, 201);
  const std::string code = offered.body.get("code").asString();
  ASSERT_EQ(code.size(), 14u) << code;
  EXPECT_EQ(code[4], '-');
  EXPECT_EQ(offered.body.get("expiresAt").asNumber(), static_cast<double>(now_ + 15 * 60));

  // Typed on the other device in lower case, without its dashes.
  std::string typed;
  for (char c : code)
    if (c != '-') typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  server::Answer claimed = service_->claimTransfer(claimBody(typed));
  ASSERT_EQ(claimed.status, 200) << claimed.body.dump();
  EXPECT_EQ(claimed.body.get("playerId").asString(), me.player.id);
  const std::string token = claimed.body.get("token").asString();
  EXPECT_NE(token, me.token);
  EXPECT_FALSE(service_->authenticate("Bearer " + me.token)) << "the first device signs in no more";
  EXPECT_EQ(service_->authenticate("Bearer " + token)->id, me.player.id);

  const struct {
    std::string body;
    int status;
    std::string code;
  } refused[] = {
      {claimBody(code), 404, "unknown_code"},  // used already
      {claimBody("ABCD-EFGH-JKM0"), 404, "unknown_code"},
      {claimBody("ABCD"), 404, "unknown_code"},
      {R"({"code":7})", 400, "bad_request"},
      {R"({"code":"ABCD-EFGH-JKMN","more":1})", 400, "bad_request"},
      {"not json", 400, "bad_request"},
  };
  for (const auto& r : refused) {
    server::Answer a = service_->claimTransfer(r.body);
    EXPECT_EQ(a.status, r.status) << r.body;
    EXPECT_EQ(a.body.get("error").asString(), r.code) << r.body;
  }

  const std::string late = service_->offerTransfer(reload(me.player)).body.get("code").asString();
  now_ += 15 * 60;
  EXPECT_EQ(service_->claimTransfer(claimBody(late)).status, 404) << "expired";
}

}  // namespace
}  // namespace server_test
