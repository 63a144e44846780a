"""Builders for object-tree nodes, materials and animation clips in the engine's file formats."""


def transform(position=None, rotation=None, scale=None):
    result = {}
    if position is not None:
        result["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        result["rotation"] = [round(v, 4) for v in rotation]
    if scale is not None:
        result["scale"] = [round(v, 4) for v in scale]
    return result


def node(name, position=None, rotation=None, scale=None, components=None, children=None, **extra):
    result = {"name": name}
    result.update(extra)
    pose = transform(position, rotation, scale)
    if pose:
        result["transform"] = pose
    if components:
        result["components"] = components
    if children:
        result["children"] = children
    return result


def mesh_part(name, mesh, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), children=None):
    return node(name, position, rotation, scale,
                components=[{"type": "MeshRenderer", "mesh": mesh, "material": material}], children=children)


def point(name, position):
    """An empty marker: where shells and effects start."""
    return node(name, position)


def lit_material(color, glossiness=0.3):
    return {"shader": "lit", "color": [round(c, 4) for c in color], "floats": {"_Glossiness": glossiness}}


def clip(name, curves, length=None, wrap="Once"):
    result = {"name": name}
    if length is not None:
        result["length"] = length
    result["wrapMode"] = wrap
    result["curves"] = curves
    return result


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 4), round(v, 4)] for t, v in keys]}


def scale_curves(path, keys):
    """The same keys on the three scale axes."""
    return [curve(path, "localScale." + axis, keys) for axis in "xyz"]
