/*
 * Turns a `NetworkFile` into bytes and back. Both functions go through the same fields in the same
 * order, so a change to one needs the same change in the other.
 */
#include "routing/network_file.h"

#include <array>

#include "routing/graph_image.h"
#include "server/exceptions.h"
#include "server/interface_array.h"

namespace orvane {
namespace {

constexpr std::string_view kMagic = "RTN10";

/// Older files give their unit as a place in this list.
MeasureUnit UnitFromCode(LONG code) {
  constexpr std::array kListedUnits{mcMile, mcKilometer, mcFoot, mcMeter, mcDegree};
  // Code 1 gives `mcKilometer`, the second in the list; a code outside the list is taken as the
  // enumerator's own value.
  return IsValidIndex(code, kListedUnits) ? kListedUnits[code] : MeasureUnit{code};
}

}  // namespace

std::vector<BYTE> EncodeNetworkFile(const NetworkFile& network) {
  ByteWriter writer;
  writer.WriteAll<BYTE>(AsBytes(kMagic));
  writer.Write<LONG>(network.map_unit);
  writer.Write<WORD>(network.default_speed);
  // Written even when it is 0, since the reader needs it to know where the graph begins.
  writer.Write<LONG>(static_cast<LONG>(network.speeds.size()));
  writer.WriteAll<WORD>(network.speeds);
  WriteGraphImage(network.edges, writer);
  return {writer.bytes().begin(), writer.bytes().end()};
}

NetworkFile DecodeNetworkFile(std::span<const BYTE> bytes) {
  ByteReader reader(bytes);
  if (AsText(reader.Take(kMagic.size())) != kMagic) throw CArchiveException();
  NetworkFile network;
  network.map_unit = UnitFromCode(reader.Read<LONG>());
  network.default_speed = reader.Read<WORD>();
  // The count comes from the file, so it is checked before it sizes the table.
  network.speeds.resize(reader.CheckCount(reader.Read<LONG>(), sizeof(WORD)));
  for (WORD& speed : network.speeds) speed = reader.Read<WORD>();
  network.edges = ReadGraphImage(reader);
  return network;
}

}  // namespace orvane
