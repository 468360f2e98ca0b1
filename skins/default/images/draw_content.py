"""Content control images: borders of edits and lists, the list background, tree
selections, header strips and the combo box's border and drop buttons, in the frame's blue."""
from canvas import Canvas, mix

DARK = (25, 60, 120)
EDGE = (70, 120, 190)
LIGHT = (205, 220, 240)
WHITE = (255, 255, 255)


def gradient(c, left, top, right, bottom, a, b):
    for y in range(top, bottom):
        c.rect(left, y, right, y + 1, mix(a, b, (y - top) / max(bottom - top - 1, 1)))


def border(c, ox, oy, size, outer, inner):
    """A two-pixel frame: a coloured outer line and a light inner one."""
    c.rect(ox, oy, ox + size, oy + size, WHITE)
    c.rect(ox, oy, ox + size, oy + 1, outer)
    c.rect(ox, oy + size - 1, ox + size, oy + size, outer)
    c.rect(ox, oy, ox + 1, oy + size, outer)
    c.rect(ox + size - 1, oy, ox + size, oy + size, outer)
    c.rect(ox + 1, oy + 1, ox + size - 1, oy + 2, inner)
    c.rect(ox + 1, oy + size - 2, ox + size - 1, oy + size - 1, inner)
    c.rect(ox + 1, oy + 1, ox + 2, oy + size - 1, inner)
    c.rect(ox + size - 2, oy + 1, ox + size - 1, oy + size - 1, inner)


def arrow(c, ox, oy, w, h, color):
    """A small down-pointing triangle centred in the cell."""
    cx, top = ox + w // 2, oy + h // 2 - 2
    for i in range(4):
        c.rect(cx - 4 + i + 1, top + i, cx + 4 - i, top + i + 1, color)


def content():
    """Row 0: borders (edit/list 0-20, combo 20-40); tree items (40-80, 80-120).
    Row 1 (y 20-44): header background (0-40) and item (40-80).
    Row 2 (y 44-64): combo buttons normal, hovered, pressed, disabled (18 wide each).
    Right (x 120-240, y 0-160): the lists' background."""
    c = Canvas(240, 160, WHITE)
    border(c, 0, 0, 20, EDGE, LIGHT)
    border(c, 20, 0, 20, EDGE, (225, 235, 248))
    gradient(c, 40, 0, 80, 20, (96, 156, 228), (40, 95, 175))
    c.rect(40, 0, 80, 1, DARK)
    c.rect(40, 19, 80, 20, DARK)
    c.rect(40, 0, 41, 20, DARK)
    c.rect(79, 0, 80, 20, DARK)
    gradient(c, 80, 0, 120, 20, (214, 224, 238), (178, 192, 214))
    c.rect(80, 0, 120, 1, (140, 160, 190))
    c.rect(80, 19, 120, 20, (140, 160, 190))
    c.rect(80, 0, 81, 20, (140, 160, 190))
    c.rect(119, 0, 120, 20, (140, 160, 190))
    # Header: the strip and one item with a divider on its right.
    gradient(c, 0, 20, 40, 44, (252, 253, 255), (208, 222, 242))
    c.rect(0, 43, 40, 44, EDGE)
    gradient(c, 40, 20, 80, 44, (252, 253, 255), (214, 227, 245))
    c.rect(40, 43, 80, 44, EDGE)
    c.rect(78, 23, 79, 41, (150, 172, 205))
    c.rect(79, 23, 80, 41, WHITE)
    # Combo drop buttons.
    looks = [((110, 165, 232), (50, 105, 185), WHITE), ((140, 190, 245), (70, 130, 210), WHITE),
             ((40, 90, 160), (25, 60, 120), (220, 230, 245)), ((215, 220, 228), (185, 192, 204), (130, 138, 150))]
    for i, (top, bottom, ink) in enumerate(looks):
        ox = i * 18
        gradient(c, ox, 44, ox + 18, 64, top, bottom)
        c.rect(ox, 44, ox + 1, 64, mix(bottom, DARK, 0.4))
        arrow(c, ox, 44, 18, 20, ink)
    # The lists' background: white fading to a pale blue, with a soft band at the foot.
    for y in range(160):
        t = y / 159
        c.rect(120, y, 240, y + 1, mix(WHITE, (226, 236, 250), t))
    for y in range(130, 160):
        for x in range(120, 240):
            if (x + y) % 7 == 0:
                c.put(x, y, (214, 228, 247))
    return c


def images():
    return {'content.bmp': content()}
