// The URL component validators: character classes, address pieces and the
// grammars of host names, IPv4, IPv6 and future-format addresses, queries and
// fragments. Each failing grammar appends one explanation to the caller's
// error string.
#include <string>

#include "ZEMQUVUrl.h"
#include "codecs/ZEMQUVUrlGrammar.h"

namespace ZEMQUVUrlGrammar {

// The text is built once, on the first call, and carries its own final period. Callers share a
// reference to that one string, which stays valid while the program runs.
const ZEMUnicodeString& SubDelimDescription()
{
  static const ZEMUnicodeString s_text(
      "any character among \"!\", \"$\", \"&\", \"'\", \"(\", \")\", \"*\", \"+\", \",\", \";\", \"=\".");
  return s_text;
}

const ZEMUnicodeString& UnreservedDescription()
{
  static const ZEMUnicodeString s_text("alphanumerical character or any character among \"-\", \".\", \"_\", \"~\".");
  return s_text;
}

// An empty text is accepted, since the loop never runs. In "a%2Fb" the scan steps over "a", takes
// "%2F" in one stride of three and ends after "b"; in "a%2" it stops with BadPercent at index 1.
ScanResult Scan(const ZEMUnicodeString& i_text, std::u16string_view i_extra)
{
  const int length = i_text.GetLengthInChar();
  int i = 0;
  while (i < length) {
    const ZEMUnicodeChar c = i_text[i];
    if (c == u'%') {
      // The bound is tested first, so the two digits are read only when both lie inside the text:
      // for "%41", i is 0 and 2 < 3 holds.
      if (i + 2 < length && ZEMQUVUrl::IsHexadecimal(i_text[i + 1]) && ZEMQUVUrl::IsHexadecimal(i_text[i + 2])) {
        i += 3;
        continue;
      }
      return {ScanStop::BadPercent, i};
    }
    // A "%" never gets this far, so listing it in i_extra would not make a lone one acceptable.
    if (ZEMQUVUrl::IsSubDelim(c) || ZEMQUVUrl::IsUnreserved(c) || i_extra.find(c) != std::u16string_view::npos) {
      ++i;
      continue;
    }
    return {ScanStop::BadChar, i};
  }
  return {ScanStop::None, -1};
}

ZEMUnicodeString CharQuote(const ZEMUnicodeString& i_text, int i_at)
{
  const ZEMUnicodeChar c = i_text[i_at];
  // Units from 0xD800 to 0xDBFF open a surrogate pair and units from 0xDC00 to 0xDFFF close it.
  // Two units are quoted only when both are found in that order.
  const bool pair = c >= 0xD800 && c <= 0xDBFF && i_text[i_at + 1] >= 0xDC00 && i_text[i_at + 1] <= 0xDFFF;
  return i_text.SubString(i_at, pair ? 2 : 1);
}

ZEMUnicodeString Decimal(int i_value)
{
  // The temporary std::string lives until the end of the full expression, so its c_str() is still
  // valid while the result is built.
  return ZEMUnicodeString(std::to_string(i_value).c_str());
}

} // namespace ZEMQUVUrlGrammar

using namespace ZEMQUVUrlGrammar;

namespace {

// Stops inside an open quote: the caller appends the refused tail, then the closing quote and the
// period.
const char* const kTooShortEndOfIPV6 =
    "The end of your IPV6 address, after the last \":\", is wrong: it must be either a set of four hexadecimals or "
    "an IPV4 address. Currently, it is \"";

} // namespace

unsigned char ZEMQUVUrl::IsSubDelim(const ZEMUnicodeChar& i_char)
{
  switch (i_char) {
  case u'!':
  case u'$':
  case u'&':
  case u'\'':
  case u'(':
  case u')':
  case u'*':
  case u'+':
  case u',':
  case u';':
  case u'=':
    return 1;
  default:
    return 0;
  }
}

unsigned char ZEMQUVUrl::IsUnreserved(const ZEMUnicodeChar& i_char)
{
  return IsAsciiAlpha(i_char) || IsAsciiDigit(i_char) || i_char == u'-' || i_char == u'.' || i_char == u'_' ||
         i_char == u'~';
}

unsigned char ZEMQUVUrl::IsHexadecimal(const ZEMUnicodeChar& i_char)
{
  return IsAsciiDigit(i_char) || (i_char >= u'A' && i_char <= u'F') || (i_char >= u'a' && i_char <= u'f');
}

// Accepts 0 to 255 in plain decimal. "0" and "255" pass, "256" fails on its value, "01" on its
// leading zero, and an empty piece, as in "1..2.3", on its length.
unsigned char ZEMQUVUrl::IsDecOctet(const ZEMUnicodeString& i_text)
{
  const int length = i_text.GetLengthInChar();
  if (length < 1 || length > 3) return 0;
  // With nothing but digits, and at most three of them, the value converted below lies between 0
  // and 999, so neither a sign nor an overflow can occur.
  for (int i = 0; i < length; ++i)
    if (!IsAsciiDigit(i_text[i])) return 0;
  if (length > 1 && i_text[0] == u'0') return 0;
  int value = 0;
  if (!i_text.ConvertToNum(&value)) return 0;
  return value < 256 ? 1 : 0;
}

// With i_allowShort one to four digits pass, as in an IPv6 group whose leading zeroes are omitted;
// without it exactly four are needed, so "1F" is refused.
unsigned char ZEMQUVUrl::IsH16(const ZEMUnicodeString& i_text, unsigned char i_allowShort)
{
  const int length = i_text.GetLengthInChar();
  if (i_allowShort ? (length < 1 || length > 4) : length != 4) return 0;
  for (int i = 0; i < length; ++i)
    if (!IsHexadecimal(i_text[i])) return 0;
  return 1;
}

// Takes either an IPv4 address or two groups of exactly four hexadecimals around a colon. A second
// colon would fall into the right-hand piece, where IsH16 refuses it.
unsigned char ZEMQUVUrl::IsLS32(const ZEMUnicodeString& i_text)
{
  const int colon = i_text.SearchChar(u':');
  if (colon < 0) {
    // This method has no error string to fill, so the explanation of the IPv4 check is dropped.
    ZEMUnicodeString discarded;
    return IsIPV4Address(i_text, discarded);
  }
  return IsH16(i_text.SubString(0, colon), 0) && IsH16(i_text.SubString(colon + 1), 0) ? 1 : 0;
}

// Three rounds each take a piece up to its dot, and all that remains must be the fourth octet. A
// surplus dot therefore fails at the end: "1.2.3.4.5" leaves "4.5". Octets are numbered from 0 in
// the messages.
unsigned char ZEMQUVUrl::IsIPV4Address(const ZEMUnicodeString& i_address, ZEMUnicodeString& io_error)
{
  const ZEMUnicodeString quoted = ZEMUnicodeString(" in \"") + i_address + "\"";
  int from = 0;
  for (int n = 0; n < 3; ++n) {
    const int dot = i_address.SearchChar(u'.', from);
    if (dot < 0) {
      io_error += Decimal(n) + "th octet must end with \".\"" + quoted;
      return 0;
    }
    if (!IsDecOctet(i_address.SubString(from, dot - from))) {
      io_error += Decimal(n) + "th octet is wrong" + quoted;
      return 0;
    }
    from = dot + 1;
  }
  if (!IsDecOctet(i_address.SubString(from))) {
    io_error += ZEMUnicodeString("Last octet is wrong") + quoted;
    return 0;
  }
  return 1;
}

// Weighs the steps counted in i against the room in allowed: the tail sets the room, an omission
// shrinks it, and the tests after the loop compare the two. For "1:2:3:4:5:6:7:8" the tail is "8",
// allowed is 7 and the head ends with i = 7 and nothing left, so the address passes.
unsigned char ZEMQUVUrl::IsIPV6Address(const ZEMUnicodeString& i_address, ZEMUnicodeString& io_error)
{
  const ZEMUnicodeString quoted = ZEMUnicodeString("\"") + i_address + "\"";
  const int length = i_address.GetLengthInChar();

  // Head: through the last ":"; tail: the group or IPv4 address after it.
  int lastColon = -1;
  // Without a colon lastColon stays -1: the whole text is the tail and the head is empty, so
  // "1234" is later reported as 7 groups too short.
  for (int i = length - 1; i >= 0; --i)
    if (i_address[i] == u':') {
      lastColon = i;
      break;
    }
  const ZEMUnicodeString tail = i_address.SubString(lastColon + 1);
  const int tailLength = tail.GetLengthInChar();
  int allowed = 7;

  if (tailLength >= 1 && tailLength <= 4) {
    if (!IsH16(tail, 1)) {
      io_error += ZEMUnicodeString(kTooShortEndOfIPV6) + tail + "\".";
      return 0;
    }
  } else if (tailLength == 0) {
    // A single colon at the end, as in "1:2:", leaves a group missing. The empty address is
    // refused here too, by length < 2.
    if (length < 2 || i_address[length - 1] != u':' || i_address[length - 2] != u':') {
      io_error += ZEMUnicodeString("The IPV6 address ") + quoted +
                  " must end with a set of four hexadecimals (zeroes omission possible) or with \"::\".";
      return 0;
    }
    // An empty tail is no group: the head may hold all eight, one of which
    // the final omission takes, so that "::" still stands for at least two.
    allowed = 8;
  } else {
    // On failure two explanations are joined: the octet at fault, from IsIPV4Address, then the
    // general rule for the tail.
    if (!IsIPV4Address(tail, io_error)) {
      io_error += ZEMUnicodeString(" ") + kTooShortEndOfIPV6 + tail + "\".";
      return 0;
    }
    // An IPv4 tail takes the room of two groups.
    allowed = 6;
  }

  // The head is scanned in place: [pos, headEnd) is what is left of it.
  const int headEnd = lastColon + 1;
  int pos = 0;
  int i = 0;
  bool omission = false;
  if (headEnd > 0 && i_address[0] == u':') {
    if (headEnd < 2 || i_address[1] != u':') {
      io_error += ZEMUnicodeString("The IPV6 address ") + quoted +
                  " begins with an omission, so its second character should be \":\", as in \"::1234:A312\".";
      return 0;
    }
    // The leading "::" is taken whole, but counted as the loop counts an inner one: one step of i
    // and one group less of room.
    pos = 2;
    omission = true;
    i = 1;
    --allowed;
  }

  // Without an omission, what is left of the head once the allowed number of
  // groups was read is more than the address can hold.
  int restAtFull = -1;
  // i may equal allowed, so one step beyond a full head is still read. That step can be a surplus
  // group or an omission, and the two lead to different messages.
  while (i <= allowed && pos < headEnd) {
    if (!omission && i == allowed && restAtFull < 0) restAtFull = pos;
    // Each group takes its own colon along, so a colon found here is the second one of a "::".
    if (i_address[pos] == u':') {
      if (omission) {
        io_error += ZEMUnicodeString("There cannot be more than one omission, ie. one \"::\" in the IPV6 address ") +
                    quoted + ".";
        return 0;
      }
      omission = true;
      // Since i also grows below, an omission uses up the room of two groups. "1:2:3:4:5::8" ends
      // with i = 6 against 6 and passes; "1:2:3:4:5:6::8" ends with 7 against 6 and is refused.
      --allowed;
      pos += 1;
    } else {
      const int colon = i_address.SearchChar(u':', pos); // the head always ends with ":"
      const ZEMUnicodeString group = i_address.SubString(pos, colon - pos);
      if (!IsH16(group, 1)) {
        io_error += Decimal(i) + "th set of four hexadecimals, \"" + group + "\", is wrong in " + quoted;
        return 0;
      }
      pos = colon + 1;
    }
    ++i;
  }

  if (!omission) {
    // For "1:2:3", i is 2 and allowed is 7, so 5 missing groups are reported.
    if (i < allowed) {
      io_error += ZEMUnicodeString("The IPV6 address ") + quoted + " is too short: " + Decimal(allowed - i) +
                  " sets of four hexadecimals (with possible omissions) are missed.";
      return 0;
    }
    // restAtFull is set by now, because i passes allowed only through a step begun at i ==
    // allowed. For "1:2:3:4:5:6:7:8:9" the quoted rest is "8:", without the tail "9".
    if (i > allowed || pos < headEnd) {
      // More groups than an address holds: the loop stops only once it read
      // past the allowed count, so the rest was recorded on the way.
      const ZEMUnicodeString unread = i_address.SubString(restAtFull, headEnd - restAtFull);
      io_error +=
          ZEMUnicodeString("The IPV6 address ") + quoted + " is too long: \"" + unread + "\" has not been parsed.";
      return 0;
    }
    return 1;
  }
  // Only the upper bound matters after an omission, since "::" stands for however many groups are
  // absent.
  if (i > allowed) {
    io_error += ZEMUnicodeString("The IPV6 address ") + quoted +
                " is too long: erase the omission sign \"::\" or a set of four decimals.";
    return 0;
  }
  return 1;
}

// In "v1.a:b" the digits between "v" and the first dot are the version and the rest is the
// address. Later dots belong to the address, as unreserved characters.
unsigned char ZEMQUVUrl::IsIPVFutureAddress(const ZEMUnicodeString& i_address, ZEMUnicodeString& io_error)
{
  const ZEMUnicodeString quoted = ZEMUnicodeString("\"") + i_address + "\"";
  const int length = i_address.GetLengthInChar();
  if (length < 2) {
    io_error +=
        ZEMUnicodeString("IPVFuture address cannot be shorter than 2 characters. Currently it is ") + quoted + ".";
    return 0;
  }
  if (i_address[0] != u'v') {
    io_error += "IPVFuture address ";
    return 0;
  }
  const int dot = i_address.SearchChar(u'.');
  if (dot < 0) {
    io_error += ZEMUnicodeString("IPVFuture address must contain a \".\" separator after the initial \"v\" + version "
                                 "number. This address does not: ") +
                quoted + ".";
    return 0;
  }
  if (dot == 1) {
    io_error +=
        ZEMUnicodeString("IPVFuture address must contain the version number after the initial \"v\". This address "
                         "does not: ") +
        quoted + ".";
    return 0;
  }
  // The dot lies at index 2 or later here, so at least one digit is checked.
  for (int i = 1; i < dot; ++i)
    if (!IsAsciiDigit(i_address[i])) {
      io_error += ZEMUnicodeString("Version number is not correct in IPVFuture address ") + quoted + ".";
      return 0;
    }
  if (dot == length - 1) {
    io_error += ZEMUnicodeString("Adress is missing in IPVFuture address ") + quoted +
                " after version number and \".\" separator.";
    return 0;
  }
  for (int i = dot + 1; i < length; ++i) {
    const ZEMUnicodeChar c = i_address[i];
    if (IsUnreserved(c) || IsSubDelim(c) || c == u':') continue;
    // The position counts from 0 over the whole address: in "v1.a/b" the "/" is number 4.
    io_error += Decimal(i) + "th character is wrong in IPVFuture address " + quoted +
                ". It must be an unreserved character (" + UnreservedDescription() + ") or a subdelimiter (" +
                SubDelimDescription() + ") or a \":\".";
    return 0;
  }
  return 1;
}

// Scan does the checking, and this method only turns its result into a message. An empty hostname
// passes.
unsigned char ZEMQUVUrl::IsHostname(const ZEMUnicodeString& i_hostname, ZEMUnicodeString& io_error)
{
  const ScanResult scan = Scan(i_hostname, std::u16string_view());
  switch (scan.stop) {
  case ScanStop::None:
    return 1;
  case ScanStop::BadPercent:
    // The quote shows what followed the "%": "%zz" for "a%zzb", and just "%" when it ends the
    // text.
    io_error += ZEMUnicodeString("Character \"%\" must be followed by two hexadecimal numbers in \"") +
                PercentQuote(i_hostname, scan.at) + "\".";
    return 0;
  case ScanStop::BadChar:
    break;
  }
  io_error += ZEMUnicodeString("Unauthorized character \"") + CharQuote(i_hostname, scan.at) +
              "\" in hostname. Characters must be subdelimiters (" + SubDelimDescription() +
              "), unreserved characters (" + UnreservedDescription() +
              "), \":\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  return 0;
}

// Adds ":", "/" and "?" to the classes Scan accepts by itself, so "a=1&b=/c?d" passes, while a "#"
// is refused. An empty text passes.
unsigned char ZEMQUVUrl::IsQueryAndFragment(const ZEMUnicodeString& i_text, ZEMUnicodeString& io_error)
{
  const ScanResult scan = Scan(i_text, u":/?");
  switch (scan.stop) {
  case ScanStop::None:
    return 1;
  case ScanStop::BadPercent:
    io_error += ZEMUnicodeString("Character \"%\" must be followed by two hexadecimal numbers in hostname \"") +
                PercentQuote(i_text, scan.at) + "\".";
    return 0;
  case ScanStop::BadChar:
    break;
  }
  io_error += ZEMUnicodeString("Unauthorized character \"") + CharQuote(i_text, scan.at) +
              ". Characters must be subdelimiters (" + SubDelimDescription() + "), unreserved characters (" +
              UnreservedDescription() +
              "), \":\", \"/\", \"?\" or a (\"%\" hexadecimal hexadecimal) set or characters.";
  return 0;
}
