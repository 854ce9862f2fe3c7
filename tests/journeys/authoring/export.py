#!/usr/bin/env python3
"""export.py FILE [--bottom-up]: writes a small house as a program that knows nothing of our names would export it.

Its storeys carry GUIDs, and come top down (roof, basement, first floor, ground floor) unless --bottom-up is given; the
other nodes already follow the naming contract. Each box is 8 m by 6 m, 3 m a storey."""
import json
import struct
import sys

out, bottom_up = sys.argv[1], "--bottom-up" in sys.argv[2:]

# One unit box, with a normal for each face.
positions, normals, indices = [], [], []
for axis in range(3):
    for sign in (-1, 1):
        normal = [0, 0, 0]
        normal[axis] = sign
        u, v = [(axis + 1) % 3, (axis + 2) % 3]
        first = len(positions)
        for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            point = [0, 0, 0]
            point[axis], point[u], point[v] = sign * 0.5, a * 0.5, b * 0.5
            positions.append(point)
            normals.append(normal)
        quad = [0, 1, 2, 0, 2, 3] if sign > 0 else [0, 2, 1, 0, 3, 2]
        indices += [first + i for i in quad]
buffer = b"".join(struct.pack("<3f", *p) for p in positions) + b"".join(struct.pack("<3f", *n) for n in normals)
index_offset = len(buffer)
buffer += struct.pack(f"<{len(indices)}H", *indices)
buffer += b"\0" * (-len(buffer) % 4)

materials = [("Concrete", [0.82, 0.8, 0.76, 1]), ("LotAvailable", [0.4, 0.75, 0.55, 1]),
             ("LotReserved", [0.94, 0.74, 0.38, 1]), ("LotSold", [0.85, 0.4, 0.37, 1]), ("LotCommon", [0.6, 0.65, 0.7, 1])]
document = {
    "asset": {"version": "2.0", "generator": "a modelling program"},
    "buffers": [{"byteLength": len(buffer)}],
    "bufferViews": [{"buffer": 0, "byteLength": 288}, {"buffer": 0, "byteOffset": 288, "byteLength": 288},
                    {"buffer": 0, "byteOffset": index_offset, "byteLength": len(indices) * 2}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 24, "type": "VEC3",
                   "min": [-0.5] * 3, "max": [0.5] * 3},
                  {"bufferView": 1, "componentType": 5126, "count": 24, "type": "VEC3"},
                  {"bufferView": 2, "componentType": 5123, "count": len(indices), "type": "SCALAR"}],
    "materials": [{"name": name, "pbrMetallicRoughness": {"baseColorFactor": colour, "metallicFactor": 0}}
                  for name, colour in materials],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": m}]}
               for m in range(len(materials))],
    "nodes": [],
}
nodes = document["nodes"]


def node(name, children=(), mesh=None, at=None, size=None):
    entry = {"name": name}
    if children:
        entry["children"] = list(children)
    if mesh is not None:
        entry["mesh"] = mesh
    if at:
        entry["translation"] = at
    if size:
        entry["scale"] = size
    nodes.append(entry)
    return len(nodes) - 1


# Floor code, height of its slab, GUID of the storey, lot's material.
floors = [("SS1", -3, "1kTvXnbbzCWw8lcMd1dR4o", 4), ("R0", 0, "2O2Fr$t4X7Zf8NOew3FLOH", 1),
          ("R1", 3, "0BTBFw6f90Nfh9rP1dlXr2", 2), ("TT", 6, "3vB2YO$MX4xv5uCqZZG05x", 3)]
exported = floors if bottom_up else [floors[3], floors[0], floors[2], floors[1]]


def basement(code, prefix):
    return f"{prefix}_A_{code}" if code.startswith("SS") else f"{prefix}_{code}"


storeys = [node(guid, [node(f"INT_{code}", mesh=0, at=[0, height + 1.5, 0], size=[8, 3, 6])])
           for code, height, guid, _ in exported]
project = node("IfcProject", [
    node("IfcBuilding", storeys),
    node("COLLIDERS_BAT", [node(basement(code, "COL"), mesh=0, at=[0, height, 0], size=[8, 0.2, 6])
                           for code, height, _, _ in floors]),
    node("HIGHLIGHT_STRUCTURE", [node(basement(code, "HL"), mesh=lot, at=[0, height + 1.5, 0], size=[8.1, 3, 6.1])
                                 for code, height, _, lot in floors]),
    node("POI", [node("POI_Hall_R0", at=[0, 1.5, -2]), node("POI_Terrace_R1", at=[2, 4.5, -2])]),
])
axonometry = node("AXONOMETRIE", [
    node("FLUXAXO"), node("FLECHESAXO"), node("COLONNESAXO"),
    node("CACHEAXO", [node(f"CACHE_{code}", mesh=0, at=[0, height + 3, 0], size=[8, 0.1, 6])
                      for code, height, _, _ in floors]),
    node("COLLIDERAXO", [node(f"COLAXO_{code}", mesh=0, at=[0, height + 1.5, 0], size=[8, 3, 6])
                         for code, height, _, _ in floors]),
])
document["scenes"] = [{"nodes": [axonometry, project]}]
document["scene"] = 0

text = json.dumps(document).encode()
text += b" " * (-len(text) % 4)
with open(out, "wb") as file:
    file.write(struct.pack("<3I", 0x46546C67, 2, 28 + len(text) + len(buffer)))
    file.write(struct.pack("<2I", len(text), 0x4E4F534A) + text)
    file.write(struct.pack("<2I", len(buffer), 0x004E4942) + buffer)
