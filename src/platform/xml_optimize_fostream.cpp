#include "orvsepa/platform/xml_optimize_fostream.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "orvsepa/platform/inet_exception.h"

// The filter works on spans of each piece sent rather than byte by byte: the
// bytes that pass unchanged are copied at once, from the last layout run taken
// out to the next, so that a compact document costs one copy of its bytes.
// Only a layout run or a '<' that ends a piece is held over to the next.
//
// Where SSE2 is there (every x86-64 processor), the text is first read in
// windows of 64 bytes turned into bit masks of its '<', '>', quotes and blanks,
// and the tags and layout runs of a window are found from the masks: a
// laid-out document has a tag or a run every few bytes, and a search per tag
// costs more than the writer that produced it. What a window cannot settle (a
// tag or a run that goes on past it) is left to the byte-wise path.

namespace {

constexpr int kLayoutOptions = EXMLOptimizeFOStream::OptimizeIndentation |
                               EXMLOptimizeFOStream::OptimizeLineEnds;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsMarkupStop(char c) { return c == '>' || c == '"' || c == '\''; }

#if defined(__SSE2__)
__m128i Load16(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

__m128i Equal(__m128i bytes, char c) {
  return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
}

// The positions of the 16 bytes that match, one bit each.
unsigned Bits(__m128i matches) {
  return static_cast<unsigned>(_mm_movemask_epi8(matches));
}

__m128i Blanks(__m128i bytes) {
  return _mm_or_si128(_mm_or_si128(Equal(bytes, ' '), Equal(bytes, '\n')),
                      _mm_or_si128(Equal(bytes, '\r'), Equal(bytes, '\t')));
}

constexpr unsigned kWindow = 64;

// Where the characters the filter looks for are in a window, bit i for byte i.
struct WindowMasks {
  uint64_t less_than = 0;
  uint64_t greater_than = 0;
  uint64_t double_quotes = 0;
  uint64_t single_quotes = 0;
  uint64_t blanks = 0;
};

WindowMasks Classify(const char* p) {
  WindowMasks masks;
  for (unsigned i = 0; i < kWindow; i += 16) {
    const __m128i bytes = Load16(p + i);
    masks.less_than |= uint64_t{Bits(Equal(bytes, '<'))} << i;
    masks.greater_than |= uint64_t{Bits(Equal(bytes, '>'))} << i;
    masks.double_quotes |= uint64_t{Bits(Equal(bytes, '"'))} << i;
    masks.single_quotes |= uint64_t{Bits(Equal(bytes, '\''))} << i;
    masks.blanks |= uint64_t{Bits(Blanks(bytes))} << i;
  }
  return masks;
}

// The bits of mask at position from and after.
uint64_t From(uint64_t mask, unsigned from) {
  return from >= kWindow ? 0 : mask & (~uint64_t{0} << from);
}
#endif

// The first byte of [p, end) that is not white space, or end.
const char* SkipBlanks(const char* p, const char* end) {
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    const unsigned blanks = Bits(Blanks(Load16(p)));
    if (blanks != 0xFFFF) return p + std::countr_one(blanks);
  }
#endif
  while (p < end && IsBlank(*p)) ++p;
  return p;
}

// The first '>' or quote of [p, end), or end.
const char* FindMarkupStop(const char* p, const char* end) {
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = Load16(p);
    const unsigned stops =
        Bits(_mm_or_si128(Equal(bytes, '>'),
                          _mm_or_si128(Equal(bytes, '"'), Equal(bytes, '\''))));
    if (stops != 0) return p + std::countr_zero(stops);
  }
#endif
  while (p < end && !IsMarkupStop(*p)) ++p;
  return p;
}

bool IsStartTag(char first) {
  return first != '/' && first != '?' && first != '!';
}

}  // namespace

EXMLOptimizeFOStream::EXMLOptimizeFOStream(EInetOStream& target, int options)
    : EInetOStream(target.Encoding()), target_(target), options_(options) {}

EXMLOptimizeFOStream::~EXMLOptimizeFOStream() {
  // What follows the last markup is layout: with both options nothing is left
  // to send. A '<' held at the very end follows that white space.
  DecideLayout(false);
  if (state_ == State::kAfterLessThan) output_ += '<';
  try {
    SendOutput();
  } catch (const EInetException&) {
    // The filter is deleted on every path, often by a smart pointer that cannot
    // let an exception through; the file stream keeps its failure and raises it
    // again when closed.
  }
}

void EXMLOptimizeFOStream::Flush() {
  SendOutput();
  target_.Flush();
}

void EXMLOptimizeFOStream::Write(const char* data, size_t size) {
  const char* p = data;
  const char* const end = data + size;
  // [pass, p) goes on unchanged.
  const char* pass = data;
  if (state_ == State::kAfterLessThan && p < end) {
    // Blanks between a start tag and its own end tag are the element's value.
    DecideLayout(after_start_tag_ && *p == '/');
    output_ += '<';
    StartMarkup(*p++);
  }
  while (p < end) {
    if (state_ == State::kText && blanks_.empty()) {
      p = ScanWindows(p, end, pass);
      if (p == end) break;
    }
    p = state_ == State::kMarkup ? ScanMarkup(p, end) : ScanText(p, end, pass);
  }
  output_.append(pass, static_cast<size_t>(end - pass));
  // Everything decided goes on at once, so that a failure of the target
  // surfaces here.
  SendOutput();
}

// Over whole windows from text at p, as long as each window settles some of
// its bytes; stops in text with nothing held.
const char* EXMLOptimizeFOStream::ScanWindows(const char* p, const char* end,
                                              const char*& pass) {
#if defined(__SSE2__)
  // A window's last byte may need the one after it.
  while (end - p > static_cast<ptrdiff_t>(kWindow)) {
    const WindowMasks masks = Classify(p);
    // The window is settled up to settled, where the text state is the one
    // kept in blank_run_ and after_start_tag_.
    unsigned settled = 0;
    bool blank_run = blank_run_;
    bool after_start_tag = after_start_tag_;
    unsigned at = 0;
    for (;;) {
      if (blank_run) {
        if (at >= kWindow) break;
        const unsigned next =
            at + static_cast<unsigned>(std::countr_one(masks.blanks >> at));
        if (next >= kWindow) break;
        if (p[next] != '<') {
          // A text value that starts with white space keeps it all.
          blank_run = false;
          at = next;
          continue;
        }
        if (!(after_start_tag && p[next + 1] == '/')) {
          TakeOutLayout(p + at, p + next, pass);
        }
        at = next;
      } else {
        const uint64_t less_than = From(masks.less_than, at);
        if (less_than == 0) {
          settled = kWindow;
          blank_run_ = false;
          break;
        }
        at = static_cast<unsigned>(std::countr_zero(less_than));
      }
      // A '<' in text, the layout before it settled.
      settled = at;
      blank_run_ = false;
      const char first = p[at + 1];
      unsigned from = at + 2;
      uint64_t stops = 0;
      for (;;) {
        stops =
            From(masks.greater_than | masks.double_quotes | masks.single_quotes,
                 from);
        if (stops == 0) break;
        const auto stop = static_cast<unsigned>(std::countr_zero(stops));
        if (p[stop] == '>') {
          from = stop;
          break;
        }
        const uint64_t closing =
            From(p[stop] == '"' ? masks.double_quotes : masks.single_quotes,
                 stop + 1);
        if (closing == 0) {
          stops = 0;
          break;
        }
        from = static_cast<unsigned>(std::countr_zero(closing)) + 1;
      }
      if (stops == 0) break;  // the markup goes on past the window
      after_start_tag = IsStartTag(first) && p[from - 1] != '/';
      blank_run = true;
      at = from + 1;
      settled = at;
      blank_run_ = true;
      after_start_tag_ = after_start_tag;
    }
    if (settled == 0) return p;
    p += settled;
  }
#else
  (void)end;
  (void)pass;
#endif
  return p;
}

// From text up to the start of the next markup, or the end of the piece.
const char* EXMLOptimizeFOStream::ScanText(const char* p, const char* end,
                                           const char*& pass) {
  if (blank_run_) {
    const char* const run = p;
    p = SkipBlanks(p, end);
    // Held blanks began in an earlier piece, which this run continues.
    assert(blanks_.empty() || run == pass);
    if (p == end || (*p == '<' && p + 1 == end)) {
      // Decided by what the next piece starts with.
      output_.append(pass, static_cast<size_t>(run - pass));
      blanks_.append(run, static_cast<size_t>(p - run));
      pass = end;
      if (p < end) state_ = State::kAfterLessThan;
      return end;
    }
    if (*p == '<') {
      const bool keep = after_start_tag_ && p[1] == '/';
      DecideLayout(keep);
      if (!keep) TakeOutLayout(run, p, pass);
      blank_run_ = false;
      StartMarkup(p[1]);
      return p + 2;
    }
    // A text value that starts with white space keeps it all.
    output_ += blanks_;
    blanks_.clear();
    blank_run_ = false;
  }
  const auto* less_than = static_cast<const char*>(
      std::memchr(p, '<', static_cast<size_t>(end - p)));
  if (less_than == nullptr) return end;
  if (less_than + 1 == end) {
    output_.append(pass, static_cast<size_t>(less_than - pass));
    pass = end;
    state_ = State::kAfterLessThan;
    return end;
  }
  StartMarkup(less_than[1]);
  return less_than + 2;
}

// From inside markup up to its closing '>', or the end of the piece.
const char* EXMLOptimizeFOStream::ScanMarkup(const char* p, const char* end) {
  const char* const start = p;
  while (p < end) {
    if (quote_ != 0) {
      const auto* closing = static_cast<const char*>(
          std::memchr(p, quote_, static_cast<size_t>(end - p)));
      if (closing == nullptr) break;
      quote_ = 0;
      p = closing + 1;
      continue;
    }
    p = FindMarkupStop(p, end);
    if (p == end) break;
    if (*p != '>') {
      quote_ = *p++;
      continue;
    }
    const char before = p > start ? p[-1] : previous_;
    after_start_tag_ = markup_ == Markup::kStartTag && before != '/';
    blank_run_ = true;
    state_ = State::kText;
    previous_ = '>';
    return p + 1;
  }
  if (end > start) previous_ = end[-1];
  return end;
}

// The character after a '<'.
void EXMLOptimizeFOStream::StartMarkup(char first) {
  markup_ = first == '/'                     ? Markup::kEndTag
            : (first == '?' || first == '!') ? Markup::kOther
                                             : Markup::kStartTag;
  quote_ = 0;
  previous_ = first;
  state_ = State::kMarkup;
}

// The layout run [run, next), between two tags and not an element's value,
// goes as the options say.
void EXMLOptimizeFOStream::TakeOutLayout(const char* run, const char* next,
                                         const char*& pass) {
  if ((options_ & kLayoutOptions) == 0 || run == next) return;
  output_.append(pass, static_cast<size_t>(run - pass));
  if ((options_ & kLayoutOptions) != kLayoutOptions) {
    AppendLayout(run, next, false);
  }
  pass = next;
}

void EXMLOptimizeFOStream::AppendLayout(const char* begin, const char* end,
                                        bool keep) {
  for (const char* p = begin; p < end; ++p) {
    const bool line_end = *p == '\r' || *p == '\n';
    if (keep || (line_end ? (options_ & OptimizeLineEnds) == 0
                          : (options_ & OptimizeIndentation) == 0)) {
      output_ += *p;
    }
  }
}

// Settles the held blanks, if any.
void EXMLOptimizeFOStream::DecideLayout(bool keep) {
  if (!blank_run_) return;
  AppendLayout(blanks_.data(), blanks_.data() + blanks_.size(), keep);
  blanks_.clear();
  blank_run_ = false;
}

void EXMLOptimizeFOStream::SendOutput() {
  if (output_.empty()) return;
  target_.SendRaw(output_);
  output_.clear();
}
