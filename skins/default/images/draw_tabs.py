"""Tab, trackbar, rebar and hint-window images, in the blues of the window frames."""
from canvas import Canvas, KEY, mix

DIALOG = (240, 240, 240)
BORDER = (25, 60, 120)
DEEP = (40, 95, 175)
LIGHT = (90, 150, 225)

# Tab looks: top fill, bottom fill, border, accent line (None: none), open at the bottom.
TAB_LOOKS = [
    ((236, 242, 251), (208, 222, 243), (140, 165, 200), None, False),    # normal
    ((255, 255, 255), (248, 250, 253), (110, 140, 190), DEEP, True),     # pressed (selected)
    ((238, 238, 238), (226, 226, 226), (190, 190, 190), None, False),    # disabled
    ((245, 250, 255), (196, 220, 250), LIGHT, LIGHT, False),            # hovered
]
TAB_W, TAB_H = 60, 24


def tabs():
    """One row per look: normal, pressed, disabled, hovered; rounded top corners."""
    c = Canvas(TAB_W, TAB_H * 4)
    for row, (top, bottom, border, accent, open_bottom) in enumerate(TAB_LOOKS):
        oy = row * TAB_H
        for y in range(TAB_H):
            c.rect(0, oy + y, TAB_W, oy + y + 1, mix(top, bottom, y / (TAB_H - 1)))
        c.rect(0, oy, TAB_W, oy + 1, border)
        c.rect(0, oy, 1, oy + TAB_H, border)
        c.rect(TAB_W - 1, oy, TAB_W, oy + TAB_H, border)
        if not open_bottom:
            c.rect(0, oy + TAB_H - 1, TAB_W, oy + TAB_H, border)
        if accent:
            c.rect(1, oy + 1, TAB_W - 1, oy + 3, accent)
        for x, y in ((0, 0), (1, 0), (0, 1)):
            c.put(x, oy + y, KEY)
            c.put(TAB_W - 1 - x, oy + y, KEY)
        c.put(1, oy + 1, border)
        c.put(TAB_W - 2, oy + 1, border)
    return c


def page():
    """The tab page: a thin blue border round the pane colour."""
    c = Canvas(24, 24, (248, 250, 253))
    border = (110, 140, 190)
    c.rect(0, 0, 24, 1, border)
    c.rect(0, 23, 24, 24, border)
    c.rect(0, 0, 1, 24, border)
    c.rect(23, 0, 24, 24, border)
    return c


def solid(color, size=8):
    return Canvas(size, size, color)


def channel():
    """A sunken groove, 24 x 6."""
    c = Canvas(24, 6, (214, 225, 242))
    c.rect(0, 0, 24, 1, (120, 140, 175))
    c.rect(0, 0, 1, 6, (120, 140, 175))
    c.rect(0, 5, 24, 6, (255, 255, 255))
    c.rect(23, 0, 24, 6, (255, 255, 255))
    c.rect(1, 1, 23, 2, (170, 188, 215))
    return c


def thumb(width, height, vertical):
    """A rounded blue thumb on the key colour; the gradient runs across it."""
    c = Canvas(width, height)
    span = width if vertical else height
    for y in range(height):
        for x in range(width):
            t = (x if vertical else y) / max(span - 1, 1)
            c.put(x, y, mix((130, 185, 245), DEEP, t))
    c.rect(0, 0, width, 1, BORDER)
    c.rect(0, height - 1, width, height, BORDER)
    c.rect(0, 0, 1, height, BORDER)
    c.rect(width - 1, 0, width, height, BORDER)
    # A light inner line and a grip of three ridges.
    c.rect(1, 1, width - 1, 2, (190, 220, 255)) if not vertical else c.rect(1, 1, 2, height - 1, (190, 220, 255))
    for i in (-2, 0, 2):
        if vertical:
            x = width // 2 + i
            c.rect(x, 3, x + 1, height - 3, (225, 238, 255))
        else:
            y = height // 2 + i
            c.rect(3, y, width - 3, y + 1, (225, 238, 255))
    for x, y in ((0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)):
        c.put(x, y, KEY)
    return c


def rebar_back():
    c = Canvas(16, 32)
    for y in range(32):
        c.rect(0, y, 16, y + 1, mix((240, 245, 252), (214, 226, 244), y / 31))
    return c


def band():
    """A band: a soft gradient with a light top and a darker bottom line."""
    c = Canvas(40, 26)
    for y in range(26):
        c.rect(0, y, 40, y + 1, mix((250, 252, 255), (222, 232, 247), y / 25))
    c.rect(0, 0, 40, 1, (255, 255, 255))
    c.rect(0, 25, 40, 26, (170, 188, 215))
    return c


def tip():
    """The hint frame: 12 x 12, a dark blue rounded border round a pale blue face."""
    face = (238, 244, 252)
    c = Canvas(12, 12, face)
    c.rect(0, 0, 12, 1, BORDER)
    c.rect(0, 11, 12, 12, BORDER)
    c.rect(0, 0, 1, 12, BORDER)
    c.rect(11, 0, 12, 12, BORDER)
    c.rect(1, 1, 11, 2, (255, 255, 255))
    for x, y in ((0, 0), (11, 0), (0, 11), (11, 11)):
        c.put(x, y, KEY)
    return c


def images():
    return {
        'tabs.bmp': tabs(),
        'tab_page.bmp': page(),
        'dialog_face.bmp': solid(DIALOG),
        'track_channel.bmp': channel(),
        'track_thumb_h.bmp': thumb(12, 22, False),
        'track_thumb_v.bmp': thumb(22, 12, True),
        'rebar_back.bmp': rebar_back(),
        'rebar_band.bmp': band(),
        'tip_frame.bmp': tip(),
    }
