// Fuzz target of the URL parser. The input is read twice: as UTF-8 text and
// as raw UTF-16 code units (lone surrogates included). Every URL is queried
// whole; a URL reported valid must read back from its rebuilt text to the
// same parts, and build the same text again from its seven parts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ZEMQUVUrl.h"

namespace {

const ZEMQUVUrl::URLPart kParts[] = {ZEMQUVUrl::SCHEME, ZEMQUVUrl::USERINFO, ZEMQUVUrl::HOST,    ZEMQUVUrl::PORT,
                                     ZEMQUVUrl::PATH,   ZEMQUVUrl::QUERY,    ZEMQUVUrl::FRAGMENT};

[[noreturn]] void Mismatch(const char* i_what, const ZEMQUVUrl& i_url)
{
  std::fprintf(stderr, "URL round trip broken (%s) for \"%s\"\n", i_what, i_url.GetURL().ConvertToUTF8().c_str());
  std::abort();
}

// Touches every query; answers a value that depends on all of them so that
// nothing is optimised away.
std::size_t QueryAll(const ZEMQUVUrl& i_url)
{
  std::size_t sum = i_url.GetURL().GetLengthInChar() + i_url.GetErrorMsg().GetLengthInChar() + i_url.IsValid();
  for (ZEMQUVUrl::URLPart part : kParts) {
    sum += i_url.GetPart(part).GetLengthInChar() + i_url.HasPart(part);
    sum += i_url.GetPartErrorMsg(part).GetLengthInChar() + i_url.IsPartValid(part);
  }
  sum += i_url.GetAuthority().GetLengthInChar() + i_url.GetRelativeURL().GetLengthInChar();
  return sum;
}

void SameParts(const ZEMQUVUrl& i_a, const ZEMQUVUrl& i_b, const char* i_what)
{
  if (!i_b.IsValid()) Mismatch(i_what, i_a);
  if (i_a.GetURL() != i_b.GetURL()) Mismatch(i_what, i_a);
  for (ZEMQUVUrl::URLPart part : kParts)
    if (i_a.GetPart(part) != i_b.GetPart(part)) Mismatch(i_what, i_a);
}

void Check(const ZEMUnicodeString& i_text)
{
  const ZEMQUVUrl url(i_text);
  volatile std::size_t sink = QueryAll(url);
  (void)sink;

  // Error text and validity agree; a refused text is kept as received.
  if (url.IsValid() != (url.GetErrorMsg().IsNull() ? 1 : 0)) Mismatch("validity", url);
  if (!url.IsValid()) {
    if (url.GetURL() != i_text) Mismatch("refused text not kept", url);
    return;
  }
  for (ZEMQUVUrl::URLPart part : kParts)
    if (!url.IsPartValid(part)) Mismatch("part error in a valid URL", url);

  const ZEMQUVUrl again(url.GetURL());
  SameParts(url, again, "reparse");

  const ZEMQUVUrl fromParts(url.GetPart(ZEMQUVUrl::SCHEME), url.GetPart(ZEMQUVUrl::USERINFO),
                            url.GetPart(ZEMQUVUrl::HOST), url.GetPart(ZEMQUVUrl::PORT), url.GetPart(ZEMQUVUrl::PATH),
                            url.GetPart(ZEMQUVUrl::QUERY), url.GetPart(ZEMQUVUrl::FRAGMENT));
  SameParts(url, fromParts, "from parts");

  ZEMQUVUrl copy;
  copy = url;
  SameParts(url, copy, "assignment");
}

// The validators on their own, as other code may call them.
void CheckValidators(const ZEMUnicodeString& i_text)
{
  ZEMUnicodeString error;
  ZEMQUVUrl::IsIPV4Address(i_text, error);
  ZEMQUVUrl::IsIPV6Address(i_text, error);
  ZEMQUVUrl::IsIPVFutureAddress(i_text, error);
  ZEMQUVUrl::IsHostname(i_text, error);
  ZEMQUVUrl::IsQueryAndFragment(i_text, error);
  ZEMQUVUrl::IsLS32(i_text);
  ZEMQUVUrl::IsH16(i_text, 0);
  ZEMQUVUrl::IsH16(i_text, 1);
  ZEMQUVUrl::IsDecOctet(i_text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* i_data, size_t i_size)
{
  if (i_size > 4096) return 0;
  const ZEMUnicodeString utf8(reinterpret_cast<const char*>(i_data), static_cast<int>(i_size));
  Check(utf8);
  CheckValidators(utf8);

  std::u16string units;
  for (size_t i = 0; i + 1 < i_size; i += 2)
    units += static_cast<char16_t>(i_data[i] | (i_data[i + 1] << 8));
  const ZEMUnicodeString utf16(units);
  Check(utf16);
  CheckValidators(utf16);
  return 0;
}
