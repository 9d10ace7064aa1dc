// Boards shared by every player, kept by the game's server: the top of a board on a span, the
// player's rank and the players around them, the choice to appear on them and deleting what the
// server keeps. Absent (no server configured) the game shows only the device's own bests.
// Every answer comes later, on the main thread, between frames.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class BoardSpan { All, Day, Week };

struct PublicEntry {
  int rank = 0;
  std::string pseudonym;
  long long value = 0;
  bool mine = false;
};

// One board on one span as the server answered it. Offline when the server could not be reached.
struct PublicBoard {
  bool online = false;
  std::vector<PublicEntry> top;     // from rank 1
  std::vector<PublicEntry> around;  // the players around the player, the player among them
  std::optional<int> myRank;        // none while the player is not on the board
  std::optional<long long> myValue;
};

class PublicBoards {
 public:
  virtual ~PublicBoards() = default;
  // boardId is the game's id of the board (the score or the round board).
  virtual void load(std::string_view boardId, BoardSpan span, std::function<void(PublicBoard)> done) = 0;
  // Whether the player chose to appear on the boards; none until they are asked.
  virtual std::optional<bool> appearsPublicly() const = 0;
  virtual void setAppearsPublicly(bool on, std::function<void(bool saved)> done) = 0;
  virtual std::string pseudonym() const = 0;
  // Deletes the player and all the server keeps of them, then forgets the player on this device.
  virtual void deleteMyData(std::function<void(bool deleted, std::string words)> done) = 0;
  // Plain words for the latest run the server refused, empty when none was.
  virtual std::string lastRefusal() const = 0;
  // Changes the name shown on the boards; a name validPseudonym refuses is refused at once.
  virtual void setPseudonym(std::string name, std::function<void(bool saved, std::string words)> done) = 0;
  // What the player should know of their account now, in plain words (the game went back to the
  // progress the server counted), empty when nothing.
  virtual std::string notice() const = 0;
  // A code for taking this player to another device, shown as "ABCD-EFGH-JKMN" (or why not).
  virtual void offerTransfer(
      std::function<void(std::optional<std::string> code, std::string words)> done) = 0;
  // Takes over the player another device offered a code for: this device's own player is let go,
  // and the next session starts from the progress the boards keep for the one taken over.
  virtual void claimTransfer(std::string code, std::function<void(bool taken, std::string words)> done) = 0;
};

// A name the boards show: 3 to 16 ASCII letters, digits, spaces, - and _, without spaces at
// either end. The name trimmed of its end spaces, or nothing when it is not one.
std::optional<std::string> validPseudonym(std::string_view name);
inline constexpr std::size_t kPseudonymLongest = 16;
// The code that takes a player to another device: kTransferCodeLength of these letters (no 0, 1, I
// or O, which read alike), shown in groups of four ("ABCD-EFGH-JKMN").
inline constexpr std::string_view kTransferLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t kTransferCodeLength = 12;
// A transfer code as typed, in either case, dashes and spaces aside: the code in upper case
// without them, or nothing.
std::optional<std::string> validTransferCode(std::string_view typed);
inline constexpr const char* kTransferCodeRule =
    "A code is 12 letters and digits, as your other device shows it.";
inline constexpr const char* kBoardsAway = "The boards cannot be reached right now.";
inline constexpr const char* kPseudonymRule = "A name takes 3 to 16 letters, digits, spaces, - or _.";

}  // namespace platform
