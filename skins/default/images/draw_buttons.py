"""Images of the simple controls: push-button faces, check and radio boxes, the group
frame and the progress bar, in the blues of the window frames."""
from canvas import Canvas, KEY, mix

# Face size of one push-button look; corners stay, the rest stretches.
FACE = 24
# Box size of check boxes and radio buttons.
BOX = 13

BLUE = (40, 95, 175)        # the frame's deep caption blue
LIGHT_BLUE = (90, 150, 225)  # the frame's light caption blue
BORDER = (25, 60, 120)       # the frame's border


def rounded(c, ox, oy, w, h, border, top, bottom, inner=None):
    """A face with a one-pixel border, a vertical gradient and rounded corners."""
    for y in range(h):
        c.rect(ox, oy + y, ox + w, oy + y + 1, mix(top, bottom, y / max(h - 1, 1)))
    c.rect(ox, oy, ox + w, oy + 1, border)
    c.rect(ox, oy + h - 1, ox + w, oy + h, border)
    c.rect(ox, oy, ox + 1, oy + h, border)
    c.rect(ox + w - 1, oy, ox + w, oy + h, border)
    if inner:
        c.rect(ox + 1, oy + 1, ox + w - 1, oy + 2, inner)
        c.rect(ox + 1, oy + h - 2, ox + w - 1, oy + h - 1, inner)
        c.rect(ox + 1, oy + 1, ox + 2, oy + h - 1, inner)
        c.rect(ox + w - 2, oy + 1, ox + w - 1, oy + h - 1, inner)
    for dx, dy in ((0, 0), (1, 0), (0, 1)):
        c.put(ox + dx, oy + dy, KEY)
        c.put(ox + w - 1 - dx, oy + dy, KEY)
        c.put(ox + dx, oy + h - 1 - dy, KEY)
        c.put(ox + w - 1 - dx, oy + h - 1 - dy, KEY)
    for dx, dy in ((1, 1),):
        c.put(ox + dx, oy + dy, border)
        c.put(ox + w - 1 - dx, oy + dy, border)
        c.put(ox + dx, oy + h - 1 - dy, border)
        c.put(ox + w - 1 - dx, oy + h - 1 - dy, border)


# The six push-button looks, left to right: normal, pressed, default, focused, highlighted, disabled.
PUSH_LOOKS = [
    ((122, 152, 196), (253, 254, 255), (226, 234, 246), None),
    ((43, 95, 168), (190, 212, 240), (214, 228, 247), None),
    ((40, 95, 175), (253, 254, 255), (222, 232, 247), (150, 190, 240)),
    ((60, 127, 209), (253, 254, 255), (226, 234, 246), (190, 215, 245)),
    ((60, 127, 209), (246, 250, 255), (205, 225, 250), None),
    ((190, 190, 190), (244, 244, 244), (236, 236, 236), None),
]


def push_buttons():
    c = Canvas(FACE * len(PUSH_LOOKS), FACE)
    for i, (border, top, bottom, inner) in enumerate(PUSH_LOOKS):
        rounded(c, i * FACE, 0, FACE, FACE, border, top, bottom, inner)
    return c


def check_mark(c, ox, oy, color):
    for x, y in ((3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4)):
        c.put(ox + x, oy + y, color)
        c.put(ox + x, oy + y - 1, color)


# Box looks by record: normal, selected, disabled, grayed normal, grayed selected,
# highlighted normal, highlighted selected. (border, top, bottom, mark or None)
BOX_LOOKS = [
    ((122, 152, 196), (255, 255, 255), (232, 238, 247), None),
    ((122, 152, 196), (255, 255, 255), (232, 238, 247), BLUE),
    ((190, 190, 190), (244, 244, 244), (236, 236, 236), None),
    ((190, 190, 190), (244, 244, 244), (236, 236, 236), None),
    ((190, 190, 190), (244, 244, 244), (236, 236, 236), (150, 150, 150)),
    ((60, 127, 209), (240, 247, 255), (205, 225, 250), None),
    ((60, 127, 209), (240, 247, 255), (205, 225, 250), BLUE),
]


def check_boxes():
    """Row 0: check boxes, row 1: radio buttons; one column per record."""
    c = Canvas(BOX * len(BOX_LOOKS), BOX * 2)
    for i, (border, top, bottom, mark) in enumerate(BOX_LOOKS):
        ox = i * BOX
        # Check box: a square with a one-pixel border.
        for y in range(BOX):
            c.rect(ox, y, ox + BOX, y + 1, mix(top, bottom, y / (BOX - 1)))
        c.rect(ox, 0, ox + BOX, 1, border)
        c.rect(ox, BOX - 1, ox + BOX, BOX, border)
        c.rect(ox, 0, ox + 1, BOX, border)
        c.rect(ox + BOX - 1, 0, ox + BOX, BOX, border)
        if mark:
            check_mark(c, ox, 0, mark)
        # Radio button: a disc with a ring, outside transparent.
        r = BOX / 2
        for y in range(BOX):
            for x in range(BOX):
                d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
                if d > r:
                    continue
                color = border if d > r - 1.2 else mix(top, bottom, y / (BOX - 1))
                if mark and d <= 2.6:
                    color = mark
                c.put(ox + x, BOX + y, color)
    return c


def group_frame():
    """A 12 x 12 frame with rounded corners; the middle is never drawn."""
    c = Canvas(12, 12)
    line = (169, 191, 217)
    c.rect(0, 0, 12, 1, line)
    c.rect(0, 11, 12, 12, line)
    c.rect(0, 0, 1, 12, line)
    c.rect(11, 0, 12, 12, line)
    for x, y in ((0, 0), (11, 0), (0, 11), (11, 11)):
        c.put(x, y, KEY)
    return c


def progress():
    """Left: the trough (12 x 12); right: the bar (12 x 12) in the frame's blues."""
    c = Canvas(24, 12)
    # The trough is drawn unkeyed (its frame pixels too), so its corners are blended, not cut.
    edge = (142, 169, 203)
    rounded(c, 0, 0, 12, 12, edge, (236, 240, 246), (252, 253, 255))
    for x, y in ((0, 0), (11, 0), (0, 11), (11, 11)):
        c.put(x, y, mix(edge, (240, 240, 240), 0.6))
    for x, y in ((1, 0), (0, 1), (10, 0), (11, 1), (0, 10), (1, 11), (11, 10), (10, 11)):
        c.put(x, y, edge)
    for y in range(1, 11):
        t = (y - 1) / 9
        color = mix(LIGHT_BLUE, BLUE, t) if y > 2 else mix((170, 205, 245), LIGHT_BLUE, (y - 1) / 2)
        c.rect(13, y, 23, y + 1, color)
    for dx, dy in ((0, 0), (0, 1)):
        c.put(13 + dx, 1 + dy * 9, KEY)
        c.put(22 - dx, 1 + dy * 9, KEY)
    return c


def images():
    return {
        'push_buttons.bmp': push_buttons(),
        'check_boxes.bmp': check_boxes(),
        'group_frame.bmp': group_frame(),
        'progress.bmp': progress(),
    }
