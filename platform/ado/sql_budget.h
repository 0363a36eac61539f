#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace orvane {

/// What one connection's SQL may take, and what it has taken: the memory that SQLite holds for it,
/// the rows that the call at work has collected, and the time of that call.
///
/// SQLite allocates through this process's own allocator, which counts each block against the
/// budget of the call at work on its thread, if any. A block that would pass the limit, or that is
/// asked for once the call's time is up or its thread's stack nearly used, is not given: SQLite
/// then ends the statement as out of memory, and `refusal` says why. Memory that SQLite allocates
/// outside a call of this library, for a program that uses SQLite itself, is not counted.
class SqlBudget {
 public:
  enum class Refusal { kNone, kMemory, kTime, kStack };

  /// While it lives, what SQLite allocates on this thread counts against the budget, and the time
  /// runs to the budget's deadline. Calls nest; the innermost counts.
  class Call {
   public:
    explicit Call(SqlBudget& budget);
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call();

   private:
    SqlBudget* outer_;
  };

  /// Makes SQLite allocate through the counting allocator; once for the process, before SQLite
  /// starts. False when a program had started SQLite before: then nothing of SQLite is counted.
  static bool Install();

  /// Zero for no limit.
  SqlBudget(std::size_t limit_bytes, std::chrono::seconds time)
      : limit_(limit_bytes ? limit_bytes : SIZE_MAX), time_(time) {}

  /// A call starts: its time, and its refusal, are new.
  void Begin();

  bool IsPastDeadline() const;

  /// Whether this thread has used its stack but for a margin that SQLite needs to end a statement.
  static bool IsStackLow();
  Refusal refusal() const { return refusal_; }
  void Refuse(Refusal refusal);

  /// The rows that the call has collected, which count against the same limit.
  void SetRows(std::size_t bytes) { rows_ = bytes; }

  /// Whether `bytes` more may be held beside what SQLite and the rows hold.
  bool HasRoom(std::size_t bytes) const;
  std::size_t Room() const;

  std::int64_t sqlite_bytes() const { return sqlite_bytes_; }

 private:
  friend struct SqlAllocator;

  /// For the allocator: whether a block of `bytes` may be given now.
  bool Allows(std::size_t bytes);

  std::size_t limit_;
  std::chrono::seconds time_;
  std::chrono::steady_clock::time_point deadline_;
  std::int64_t sqlite_bytes_ = 0;  ///< Net of what SQLite allocated and freed in its calls.
  std::size_t rows_ = 0;
  std::uint32_t allocations_ = 0;
  Refusal refusal_ = Refusal::kNone;
};

}  // namespace orvane
