#!/usr/bin/env python3
"""Writes a presentation model's generated half from its declaration.

    presentation_model_gen.py DECLARATION --header H --source S --ids D [--viewmodel V]

A declaration (Name.pm beside the model's sources) is a plain table, one line
per item, words split by blanks; '#' starts a comment, and a comment line
just above an item is carried over to the generated member. The class lines:

    class     Base  TableName  FirstBase  OtherBase...   the generated class, the name of
                                                         its callback table, its bases
    parent    ParentType                                 the constructor's argument, handed
                                                         to the first base
    guard     flag                                       a protected flag: while it is set,
                                                         every edited value ignores the view
    ids       header                                     the area's identifier header, whose
                                                         list includes the ids file written here
    viewmodel Class  Base  BaseHeader                    the view model's key class
    unmirrored                                           no view model mirrors the class: no
                                                         callback table, nothing shown
    include   header / source header                     read by the generated header / source
    declare   namespace  Name...                         forward declarations
    constant  Type  Name  value                          a constant beside the class
    alias     Name  type                                 a type alias beside the class
    using     Name  type                                 a type alias in the class
    self      T                                          the class's weak pointer to itself, as
                                                         T (getSelfPointer, setSelfPointer)
    create                                               the class is the one its callers name,
                                                         with no derived class: static create()
                                                         makes one (create_decl)

The members, in the order the class declares them:

    owner   P  T  [observed]    the window presentation model holding this one, weakly:
                                getP, setP (a new one runs onPChanged); observed: the
                                class observes it while it holds it
    model   model::T  PM  [on-demand] [announced=N] [unconverted] [named=N] [read-only]
                                the model object the class stands for (getModel, setModel,
                                convert between the two through one registry); its values
                                (from=Model.Q) push every change into it; on-demand:
                                getModel makes one from the stored values when none lives;
                                announced=N: binding another is announced as
                                <TableName>_Model, and its values' announced=N pass the
                                model's changes on to the class's observers;
                                unconverted: no registry and no convert (a window its
                                create makes and binds); named=N: getN() gives the model
                                too; read-only: its values are only
                                read from it, nothing goes back
    holder  P  model::T  root [owned] [announced=N]
                                the bound model object: getP, setP, the virtual
                                setFromObserverP (binding: the objects hanging on it, the
                                callbacks of the values read from them, then the hooks);
                                owned: held strongly, the class keeps it alive;
                                announced=N: binding another is announced as
                                <TableName>_P, before the hooks
    holder  P  model::T  from=H.Q [pushed[=shown]|settable] [announced=N]
                                a model object reached from holder H's getQ() and followed
                                through H's announcement T_Q of H's type; pushed: setP
                                also hands it to H's setFromObserverQ (shown: telling H's
                                view); settable: setP binds it by hand, handing it to
                                nobody; announced=N: every rebinding is announced as
                                <TableName>_P after the hooks of what hangs on it
    holder  P  T  ... [ids=Prefix] [runtime-id=Getter]
                                ids: the holder's announcements are Prefix_Q (not T_Q);
                                runtime-id: H announces P under the identifier H's
                                getGetter() names at run time, and the class follows
                                nothing else H announces
    (on a holder, value or field read from another, with announced=N:
     reannounced, announced, naming no originator, whenever it is re-read from
     the object it hangs on, before the hooks)
    window  P  W                a window the class opens and is the delegate of
    child   P  C  [view] [edited] [guarded]
                                a presentation model the class observes; taking one over
                                (guarded: with the guard set) re-reads the values read
                                from it
    value   P  T  [=default] [from=H.Q[@Converter]] [view] [written|pushed] [edited] [anonymous]
                  [announced=N] [overridable]
                                a stored value; from: mirrors holder H's getQ() (through
                                Converter::convert), re-read on H's announcement; view:
                                the changed-callback; written: the write-back
                                setForObservableP, the derived class's; edited: the view
                                model's setter setFromViewModelP; announced=N: every
                                change is announced as <TableName>_P, numbered N;
                                pushed: the write-back (virtual) is H's setFromObserverQ
                                (through Converter::convert, or with @convert:ModelType
                                the derived class's convertP and convertBackP, which the
                                base declares); anonymous: set{P} and
                                setFromViewModel{P} name no originator; held: the value is
                                an area the class holds, observes and is the owner of
                                (needs self); cascade: H's announcement of Q also re-reads
                                the values read from H declared after it, each in turn;
                                overridable: setForSelf{P}, the store, is virtual
    field   P  T  [=default] [from=H.Q] [view]
                                a value read from a holder (or the model) only: getP and
                                its hook; view: its changed-callback (shown_field)
    command name [empty] [arg=T] [vm=V]
                                name() runs onName(), the derived class's (empty: a hook
                                that does nothing unless overridden); arg: name(T) hands
                                its value on (a class type by reference); vm: the view
                                model's command takes a V (else the T)
    vmdescription key           the view model's description is the key's text

    relay   P  C  [=nullptr] [from=H.Q@C] [view] [announced=N]
                                an observable presentation model held and observed, whose
                                values the class relays (see relay_decl)
    relayed P  T  [=default] from=R.Q [view] [announced=N]
                                a value of relay R shown as the class's own, handed back
                                only to R
    chain   P  T  root [observable=F] | owned | from=H.Q [id=I] [receiving]  [announced=N]
                                an owner chain: the owner, a presentation model the class
                                owns, or a model object found through another link, each
                                observed (see chain_decl)

and, on a value, window or child line, vm=KIND:key[:Direction] names its view
model key: flag, number/T, point, text, view/ViewModel, list/ViewModel,
values/T (a list of plain values), hidden/Key (a flag holding the negation).
Where several held objects of one type announce the same identifier, each
takes only its own object's announcement.

For an area bound through a panel above its library:

    holder  P  T  root erased=Getter
                                the owner's class is incomplete here: setP is a template
                                its caller instantiates; the class keeps the owner, the
                                owner as an observable and a reader of its getGetter()
    holder  P  T  from=H.Q door=F
                                reached as F(*H) rather than through H's getter
    holder  ... children-first  the holders hanging on it are read, called back and
                                hooked before its own values
    holder/child ... virtual-store
                                setForSelfP is virtual, for the derived class to extend
    value   ... originated      the write-back names the change's originator, not the
                                class's own observer
    value   ... unbound=V       the value stored while its holder is unbound, where it
                                differs from the initial one
    value   ... announcing      its hook announces it too (naming no originator), on a
                                rebinding as on its holder's announcement

A change of a value runs: store, callback (view, when the change tells the
view), write-back (written), announcement (announced), hook. Rebinding a
holder runs: its objects (each holder's values copied, then the holders hanging
on it), the callbacks of the shown values read from them (holders in tree
order), then the hooks (per holder: its values', its holders', its own).

Further words (each told by its function's docstring):
    child ... announced=N             taking one over is announced (child_announcement)
    child ... made                    initialize() makes one and sets it (initialize_decl)
    holder/child ... relayed          binding announces the values read from it
                                      before itself (relayed_binding)
    value ... observed                the class observes the held object, or each
                                      element of a held list (self_store_decl)
    value ... pushed told             the push sets the notify flag of the presentation
                                      model it goes into (told_flag)
    command ... unshown               no view-model command (shown_commands)
    announces P N                     an identifier the derived class announces under,
                                      <TableName>_P, numbered N (announced_ids)
    link P T model=H                  an owner known by its type only where it is set;
                                      it hands the root holder H its model (the section
                                      "an owner known by its type only where it is set")
    holder ... inorder                hooks and callbacks in declaration order (in_order)
    chain ... root observer-set       setFromObserverP binds the root; its announcement
                                      names the binder's originator (observer_set_decl)
    chain ... from=H.Q pushed         setP and setFromObserverP bind a link by hand and
                                      hand it to H (pushed_link)
    command ... to=H[.member]         the hook hands the command to the area value H
                                      holds, nothing without one (forwarded_hook_decl)
    hears ID hook...                  announcement ID, from any object the class
                                      observes, runs each hook in turn (heard_decls)
    value ... pushed by-hand          the write-back into H exists, run by its callers
                                      only (pushed_by_hand)
    value ... follows=A.Q             re-read from the area value A on its announcement
                                      of Q while the class holds one (followed_area)
    chain ... from=H.Q settable       setP and setFromObserverP bind a link by hand,
                                      handing it to nobody (settable_link)
    value ... from=L.Q rereads=V      a chain link's announcement of Q re-reads V too,
                                      told only when it changed (rereads_read)
    chain ... root nested             a rebinding's callbacks in tree order (nested_chain)
    chain/field ... runtime-id=Getter link H announces it under H's getGetter() at run
                                      time (chain_runtime_dispatch)
    value ... from=H.Q@convert:M      a value read from a link through the derived
                                      class's convertP (converted_chain_read)
    value ... from=H.Q pushed kept    binding H writes the value into it (kept)
    value ... from=H.Q stepped [also=G.R]
                                      binding H empties it first, with its callback;
                                      re-read with its group (stepped)
    receive Id hook() [first] [anyone] [held=E | by=E]
                                      on the announcement Id, the derived class runs its
                                      hook (derived_receivers)
    send P Getter request             the derived class's write-back of P: a request of
                                      the object Getter() gives (sent_write_backs)
"""

import argparse
import os
import re
import sys


class Item:
    def __init__(self, kind, words, line, comments):
        self.kind = kind
        self.line = line
        self.comments = comments
        self.name = words[0] if words else ""
        self.type = words[1] if len(words) > 1 else ""
        self.flags = set()
        self.opts = {}
        self.default = None
        for word in words[2:]:
            if word.startswith("="):
                self.default = word[1:]
            elif "=" in word:
                key, value = word.split("=", 1)
                self.opts[key] = value
            else:
                self.flags.add(word)
        self.holder = None
        self.source = None
        self.converter = None
        if "from" in self.opts:
            mirror = self.opts["from"]
            if "@" in mirror:
                mirror, self.converter = mirror.split("@", 1)
            self.holder, self.source = mirror.split(".", 1)


class Declaration:
    def __init__(self, path):
        self.path = path
        self.file = os.path.basename(path)
        self.includes, self.sources, self.declares, self.aliases = [], [], [], []
        self.usings = []
        self.constants = []
        self.unmirrored = False
        self.members, self.commands = [], []
        self.vmincludes, self.vmmembers, self.vmcomments = [], [], []
        self.vmdescription = None
        self.guard = None
        self.parent = None
        self.ids = None
        self.viewmodel = None
        self.self = None
        self.announces = []
        self.hears = []
        self.received, self.sends = [], []
        comments = []
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                text = raw.rstrip("\n")
                stripped = text.strip()
                if not stripped:
                    comments = []
                    continue
                if stripped.startswith("#"):
                    # A table's column heads ("# kind ...") stay in the declaration.
                    if not stripped[1:].strip().startswith("kind "):
                        comments.append(stripped[1:].strip())
                    continue
                words = stripped.split("#", 1)[0].split()
                kind, rest = words[0], words[1:]
                self.take(kind, rest, number, comments)
                comments = []

    def fail(self, number, message):
        sys.exit(f"{self.path}:{number}: {message}")

    def take(self, kind, rest, number, comments):
        if kind == "class":
            self.cls, self.table, self.bases = rest[0], rest[1], rest[2:]
            self.cls_line = number
        elif kind == "parent":
            self.parent = rest[0]
        elif kind == "guard":
            self.guard = rest[0]
        elif kind == "ids":
            self.ids = rest[0]
        elif kind == "viewmodel":
            self.viewmodel = rest
            self.vmcomments = comments
        elif kind == "include":
            self.includes.append(rest[0])
        elif kind == "source":
            self.sources.append(rest[0])
        elif kind == "declare":
            self.declares.append((rest[0], rest[1:]))
        elif kind == "alias":
            self.aliases.append((rest[0], rest[1]))
        elif kind == "using":
            self.usings.append((rest[0], rest[1]))
        elif kind == "constant":
            self.constants.append((rest[0], rest[1], " ".join(rest[2:]), comments))
        elif kind == "self":
            self.self = rest[0]
        elif kind == "announces":
            self.announces.append((rest[0], rest[1], number))
        elif kind == "hears":
            self.hears.append((rest[0], rest[1:], number, comments))
        elif kind == "unmirrored":
            self.unmirrored = True
        elif kind == "create":
            self.create = comments
        elif kind == "model":
            item = Item(kind, ["Model"] + rest, number, comments)
            item.pm = rest[1]
            self.members.append(item)
        elif kind == "vminclude":
            self.vmincludes.append(rest[0])
        elif kind == "vmdescription":
            self.vmdescription = rest[0]
        elif kind == "receive":
            self.received.append(Item(kind, rest, number, comments))
        elif kind == "send":
            self.sends.append((rest, number, comments))
        elif kind == "vmmember":
            self.vmmembers.append(" ".join(rest))
        elif kind in ("owner", "holder", "window", "child", "value", "field", "link", "relay", "relayed", "chain"):
            self.members.append(Item(kind, rest, number, comments))
        elif kind == "command":
            # A command has no type: every word after its name is an option.
            self.commands.append(Item(kind, rest[:1] + [""] + rest[1:], number, comments))
        else:
            self.fail(number, f"unknown item '{kind}'")

    # ---- the tree of holders

    def holders(self):
        return [m for m in self.members if m.kind in ("holder", "child", "model", "relay")]

    def receives(self):
        """The class follows announcements: values read from the objects it holds."""
        return any(receiver_groups(self, h) or self.children(h) for h in self.holders()) or chained(self) or heard(self)

    def bound(self, m):
        """A value of the model the class stands for."""
        h = self.member(m.holder) if m.holder else None
        return h is not None and h.kind == "model" and "read-only" not in h.flags

    def member(self, name):
        for m in self.members:
            if m.name == name:
                return m
        return None

    def children(self, holder):
        return [m for m in self.members if m.kind == "holder" and m.holder == holder.name]

    def mirrors(self, holder):
        return [m for m in self.members if m.kind in ("value", "field", "relay", "relayed") and m.holder == holder.name]

    def subtree(self, holder):
        yield holder
        for child in self.children(holder):
            yield from self.subtree(child)

    def callbacks(self, holder):
        if "inorder" in holder.flags:
            return in_order(self, holder, lambda m: [m] if "view" in m.flags else [], self.callbacks, False)
        if "children-first" in holder.flags:
            return children_first_callbacks(self, holder)
        # Pre-order, as subtree(): the holder's values, then each holder hanging on it.
        own = [m for m in items_before(self, self.mirrors(holder)) if "view" in m.flags]
        return own + [m for child in self.children(holder) for m in self.callbacks(child)]

    def hooks(self, holder):
        if "children-first" in holder.flags:
            return children_first_hooks(self, holder)
        if "inorder" in holder.flags:
            return in_order(self, holder, lambda m: [f"on{m.name}Changed();"], self.hooks, True)
        names = [hook_call(m) for m in items_before(self, self.mirrors(holder))]
        for child in self.children(holder):
            names += self.hooks(child)
        names += chained_announcement(self, holder)
        return announced_first(holder, names + [f"on{holder.name}Changed();"])


def include_line(h):
    """A header of the tree in quotes, a standard one (no folder, no .h) in brackets."""
    return f"#include <{h}>" if "/" not in h and not h.endswith(".h") else f'#include "{h}"'


def model_type(t):
    return t.split("::")[-1]


def default_of(m):
    return m.default if m.default is not None else ""


def empty_of(m):
    return m.default if m.default is not None else f"{m.type}{{}}"


def comment_lines(d, m, indent="    "):
    lines = [f"{indent}// {c}" if c else f"{indent}//" for c in m.comments]
    return lines + [f"{indent}// {d.file}:{m.line}"]


def edited_guard(d):
    return f"!{d.guard}" if d.guard else "true"


def unmirrored_head(d):
    """unmirrored: no view model mirrors the class, so it has no callback
    table; qmk::createInstance only makes the instance."""
    if any("view" in m.flags or m.kind == "window" for m in d.members):
        d.fail(d.cls_line, "an unmirrored class shows no value")
    return ["    // No view model mirrors the class: no callback table, nothing to set up.",
            f"    static void setUpInstance(const std::shared_ptr<{d.cls}>&) {{}}"]


def write_header(d, out):
    o = []
    w = o.append
    w(f"// Generated from {d.file} by cmake/presentation_model_gen.py: edit the declaration.")
    w("#pragma once")
    w("")
    for h in ["qmk/common/Observable.h", "qmk/common/Property.h", "qmk/common/PropertyId.h",
              "qmk/presentation/framework/CallbackTable.h",
              "qmk/presentation/framework/IWindowPresentationModelDelegate.h",
              "qmk/presentation/framework/ViewPresentationModel.h",
              "qmk/presentation/framework/WindowPresentationModel.h"] + d.includes:
        w(include_line(h))
    w("")
    w("#include <memory>")
    w("#include <vector>")
    w("")
    for ns, names in d.declares:
        w(f"namespace {ns} {{")
        for n in names:
            w(f"class {n};")
        w(f"}} // namespace {ns}")
        w("")
    w("namespace qmk::view_model {")
    w("")
    for name, t in d.aliases:
        w(f"using {name} = {t};")
    for t, name, value, comments in d.constants:
        o.extend(f"// {c}" for c in comments)
        w(f"inline constexpr {t} {name} = {value};")
    w("")
    bases = ", ".join(f"public {b}" for b in d.bases)
    w(f"// {d.file}:{d.cls_line}")
    w(f"class {d.cls} : {bases} {{")
    w("public:")
    for name, t in d.usings:
        w(f"    using {name} = {t};")
    if d.parent:
        w(f"    explicit {d.cls}({d.parent} parent)")
        w(f"        : {d.bases[0]}(parent) {{}}")
    w(f"    ~{d.cls}() override;")
    o.extend(create_decl(d))
    w("")
    if d.unmirrored:
        o.extend(unmirrored_head(d))
    else:
        w("    // The class's callbacks: the constructed and destructing callbacks, then one")
        w("    // per shown value in declaration order.")
        w("    static CallbackTable& qmkCallbacks();")
        w("    static void installConstructedCallback(UiCallback callback);")
        w("    static void installDestructingCallback(UiCallback callback);")
        w("    // What qmk::createInstance runs: the constructed callback, then initialize().")
        w(f"    static void setUpInstance(const std::shared_ptr<{d.cls}>& object);")
        o.extend(initialize_decl(d))
    w("")
    if d.receives():
        w("    void recievePropertyChanged(model::PropertyId id, model::Observable* source,")
        w("                                model::Observer* originator) override;")
        w("")
    w("protected:")
    w(f"    using QmkPmSelf = {d.cls};")
    w("    model::Observer* qmkOwnObserver() { return this; }")
    o.extend(self_decl(d))
    if d.guard:
        w("    // While set, every setFromViewModel member ignores its input.")
        w(f"    bool {d.guard} = false;")
    if any(m.kind == "window" for m in d.members):
        w("    void onCloseWindowModel(WindowPresentationModel* window) override;")
    w("")
    for m in d.members:
        o.extend(member_decl(d, m))
        w("")
    if d.commands:
        w("public:")
        w("    // ---- commands, each the derived class's")
        for c in d.commands:
            o.extend(command_decl(c))
        w("")
        w("protected:")
        for c in d.commands:
            o.extend(comment_lines(d, c))
            o.extend(command_hook(c))
        w("")
    o.extend(heard_decls(d))
    windows = [m for m in d.members if m.kind == "window"]
    if windows:
        w("public:")
        w("    // The window a window value holds, as its callback slot gives it.")
        for m in windows:
            w(f"    static std::shared_ptr<WindowPresentationModel> qmkWindowOf_{m.name}(ObjectPresentationModel& owner);")
    w("private:")
    if d.receives():
        w("    struct Receiver;")
        w("    static const Receiver receivers_[];")
    for h in d.holders():
        for group in receiver_groups(d, h):
            w(f"    void {receiver_name(d, h, group[0])}(model::Observable* source);")
        for child in d.children(h):
            w(f"    void {follower_receiver_name(d, h, child)}(model::Observable* source);")
    o.extend(chain_private_decls(d))
    o.extend(stepped_private_decls(d))
    o.extend(item_private_decls(d))
    o.extend(heard_private_decls(d))
    w("};")
    w("")
    w("} // namespace qmk::view_model")
    out.write("\n".join(o) + "\n")


def command_parameter(c):
    """arg=T: the command takes one argument, a class type by reference."""
    t = c.opts.get("arg")
    if not t:
        return None
    return f"const {t}&" if "::" in t else t


def command_decl(c):
    hook = f"on{c.name[0].upper()}{c.name[1:]}"
    p = command_parameter(c)
    if p:
        return [f"    void {c.name}({p} value) {{ {hook}(value); }}"]
    return [f"    void {c.name}() {{ {hook}(); }}"]


def command_hook(c):
    if "to" in c.opts:
        return forwarded_hook_decl(c)
    hook = f"on{c.name[0].upper()}{c.name[1:]}"
    body = "{}" if "empty" in c.flags or c.type == "empty" else "= 0;"
    p = command_parameter(c)
    return [f"    virtual void {hook}({p or ''}) {body}"]


def member_decl(d, m):
    if m.kind == "link":
        return erased_owner_decl(d, m)
    o = comment_lines(d, m)
    w = o.append
    P, T = m.name, m.type
    if m.kind == "owner":
        w("public:")
        w(f"    std::shared_ptr<{T}> get{P}() const {{ return m_{P}.lock(); }}")
        w(f"    void set{P}(const std::shared_ptr<{T}>& value);")
        w("protected:")
        w(f"    virtual void on{P}Changed() {{}}")
        w("private:")
        w(f"    std::weak_ptr<{T}> m_{P};")
    elif m.kind == "model":
        w("public:")
        w(f"    using QmkPmModel = {T};")
        w(f"    // The model locked{'; without a live one, one made from the stored values' if 'on-demand' in m.flags else ''}.")
        w(f"    std::shared_ptr<{T}> getModel() const;")
        if "named" in m.opts:
            w(f"    // The model under the name the class's callers use.")
            w(f"    std::shared_ptr<{T}> get{m.opts['named']}() const {{ return getModel(); }}")
        w(f"    void setModel(std::shared_ptr<{T}> model);")
        w(f"    virtual void setFromObserverModel(std::shared_ptr<{T}> model, model::Observer* originator,")
        w("                                      bool notifyView);")
        w(f"    void setForSelfModel(std::shared_ptr<{T}> model);")
        w("    void notifyForViewModelModelChanged(bool notify);")
        w("    void notifyModelChanged(model::Observer* originator);")
        if "unconverted" not in m.flags:
            w(f"    static std::shared_ptr<{m.pm}> convert(const std::shared_ptr<{T}>& model);")
            w(f"    static std::shared_ptr<{T}> convert(const std::shared_ptr<{m.pm}>& pm);")
            w(f"    static std::vector<std::shared_ptr<{m.pm}>> convert(const std::vector<std::shared_ptr<{T}>>& models);")
            w(f"    static std::vector<std::shared_ptr<{T}>> convert(const std::vector<std::shared_ptr<{m.pm}>>& pms);")
        w("protected:")
        w("    virtual void onModelChanged() {}")
        w(f"    std::shared_ptr<{T}> qmkLiveModel() const {{ return m_qmkModel.lock(); }}")
        w(f"    mutable std::weak_ptr<{T}> m_qmkModel;")
    elif m.kind == "holder":
        owned = "owned" in m.flags
        w("public:")
        w(f"    std::shared_ptr<{T}> get{P}() const {{ return m_{P}{'' if owned else '.lock()'}; }}")
        if erased_owner(m):
            o.extend(erased_owner_decl(d, m))
        elif "root" in m.flags:
            w(f"    void set{P}(const std::shared_ptr<{T}>& value);")
            w(f"    virtual void setFromObserver{P}(const std::shared_ptr<{T}>& value,")
            w("                                    model::Observer* originator, bool notifyView);")
        o.extend(pushed_holder_decl(d, m))
        w("protected:")
        w(f"    {virtual_store(m)}void setForSelf{P}(const std::shared_ptr<{T}>& value);")
        w(f"    virtual void on{P}Changed() {{}}")
        w(f"    std::{'shared' if owned else 'weak'}_ptr<{T}> m_{P};")
    elif m.kind == "window":
        w("public:")
        w(f"    std::shared_ptr<{T}> get{P}() const {{ return m_{P}; }}")
        w(f"    void set{P}(std::shared_ptr<{T}> value);")
        w(f"    void setForSelf{P}(std::shared_ptr<{T}> value);")
        w(f"    void notify{P}Changed(model::Observer*) {{ on{P}Changed(); }}")
        w(f"    void setFromViewModel{P}(std::shared_ptr<{T}> value);")
        w(f"    // Stores the window, runs the hook, then the callback (which runs the window).")
        w(f"    virtual void setFromObserver{P}(std::shared_ptr<{T}> value, model::Observer* originator,")
        w("                                    bool notifyView);")
        w(f"    static void install{P}ChangedCallback(UiCallback callback);")
        w(f"    void notifyForViewModel{P}Changed(bool notify);")
        w(f"    void close{P}() {{ onClose{P}(); }}")
        w("protected:")
        w(f"    virtual void on{P}Changed() {{}}")
        w(f"    // Empties the property: the user interface takes the window away.")
        w(f"    virtual void onClose{P}() {{ set{P}(nullptr); }}")
        w(f"    std::shared_ptr<{T}> m_{P};")
    elif m.kind == "child":
        S = f"std::shared_ptr<{T}>"
        w("public:")
        w(f"    {S} get{P}() const {{ return m_{P}; }}")
        w(f"    void set{P}({S} value);")
        if "edited" in m.flags:
            w(f"    void setFromViewModel{P}({S} value);")
        w(f"    // Takes the object over{' with the guard set' if 'guarded' in m.flags else ''}: the values read from it, their")
        w(f"    // callbacks, its own callback when asked, the hooks.")
        w(f"    virtual void setFromObserver{P}({S} value, model::Observer* originator, bool notifyView);")
        w(f"    void notify{P}Changed(model::Observer*) {{ on{P}Changed(); }}")
        w(f"    // Observes the object and copies the values read from it.")
        w(f"    {virtual_store(m)}void setForSelf{P}({S} value);")
        if "view" in m.flags:
            w(f"    static void install{P}ChangedCallback(UiCallback callback);")
            w(f"    void notifyForViewModel{P}Changed(bool notify);")
        w("protected:")
        w(f"    virtual void on{P}Changed() {{}}")
        w(f"    {S} m_{P};")
    elif m.kind in ("relay", "relayed"):
        o.extend(relay_decl(d, m))
    elif m.kind == "chain":
        o.extend(chain_decl(d, m))
    elif m.kind == "field":
        w("public:")
        w(f"    {T} get{P}() const {{ return m_{P}; }}")
        o.extend(announcing_field_decl(d, m))
        o.extend(shown_field_decl(m))
        w("protected:")
        w(f"    virtual void on{P}Changed() {{}}")
        w(f"    {T} m_{P}{{{default_of(m)}}};")
    elif m.kind == "value":
        w("public:")
        w(f"    {T} get{P}() const {{ return m_{P}; }}")
        w(f"    void set{P}({T} value);")
        w(f"    virtual void setFromObserver{P}({T} value, model::Observer* originator, bool notifyView);")
        w(f"    void setForSelf{P}({T} value);") if "held" in m.flags else o.extend(self_store_decl(m))
        w(f"    void notify{P}Changed(model::Observer* originator);")
        if "view" in m.flags:
            w(f"    static void install{P}ChangedCallback(UiCallback callback);")
            w(f"    void notifyForViewModel{P}Changed(bool notify);")
        if d.bound(m):
            w(f"    // Into the live model.")
            w(f"    void setForObservable{P}({T} value, model::Observer* originator);")
        elif "pushed" in m.flags:
            o.extend(pushed_decl(d, m))
        elif "item" in m.opts:
            o.extend(item_decl(d, m))
        elif "written" in m.flags:
            w(f"    // The write-back, the derived class's.")
            w(f"    virtual void setForObservable{P}({T} value, model::Observer* originator) = 0;")
        if "edited" in m.flags:
            w(f"    void setFromViewModel{P}({T} value);")
        if member_converter(m):
            M = member_converter(m)
            w(f"    // The model's {m.source} as {P}, and back: the derived class's.")
            # A list (an alias or a template) by reference, a plain value by value.
            by_ref = "<" in M or M in [n for n, _ in d.usings + d.aliases]
            w(f"    virtual {T} convert{P}({'const ' + M + '&' if by_ref else M} value) const = 0;")
            if "pushed" in m.flags or d.bound(m):
                w(f"    virtual {M} convertBack{P}({T} value) const = 0;")
        w("protected:")
        w(f"    virtual void on{P}Changed() {{}}")
        w(f"    {T} m_{P}{{{default_of(m)}}};")
    w("private:")
    return o


def receiver_groups(d, holder):
    """The identifiers holder announces that the class follows, each with the
    values read under it, in declaration order."""
    groups = {}
    order = []
    for m in d.mirrors(holder):
        pid = f"{announces_as(holder)}_{m.source}"
        if pid not in groups:
            groups[pid] = []
            order.append(pid)
        groups[pid].append(m)
    return cascaded([[pid] + groups[pid] for pid in order])


def receiver_name(d, holder, pid):
    """qmkOn_<id>; where several held objects of one type announce the same
    identifier, each has its own, qmkOn_<holder>_<id>, which checks that the
    announcing object is the one it holds."""
    shared = sum(1 for h in d.holders() for g in receiver_groups(d, h) if g[0] == pid) > 1
    return f"qmkOn_{holder.name}_{pid}" if shared else f"qmkOn_{pid}"


def member_converter(m):
    """@convert:ModelType: the derived class converts, through the pair
    convert<P>(ModelType) and convertBack<P>(T) the base declares."""
    if m.converter and m.converter.startswith("convert:"):
        return m.converter.split(":", 1)[1]
    return None


def to_model(m, value):
    if member_converter(m):
        return f"convertBack{m.name}({value})"
    return f"{m.converter}::convert({value})" if m.converter else value


def read_value(m, obj):
    value = f"{obj}->get{m.source}()"
    if member_converter(m):
        return f"convert{m.name}({value})"
    return f"{m.converter}::convert({value})" if m.converter else value


def store(m, value):
    if m.kind == "field":
        return f"m_{m.name} = {value};"
    return f"setForSelf{m.name}({value});"


def slot_members(d):
    slots = []
    for m in d.members:
        if m.kind == "window":
            slots.append((m, "Window", f"&{d.cls}::qmkWindowOf_{m.name}"))
        elif m.kind in ("value", "child", "relayed") and "view" in m.flags or shown_field(m):
            slots.append((m, "Property", None))
    return slots


def write_source(d, header_include, out):
    o = []
    w = o.append
    C = d.cls
    w(f"// Generated from {d.file} by cmake/presentation_model_gen.py: edit the declaration.")
    w(f'#include "{header_include}"')
    w("")
    if d.ids:
        w(f'#include "{d.ids}"')
    if any(m.kind == "model" for m in d.members):
        w('#include "qmk/presentation/framework/ObserverManager.h"')
    w('#include "qmk/presentation/framework/Observing.h"')
    for h in d.sources:
        w(f'#include "{h}"')
    o.extend(derived_includes(d, header_include))
    w("")
    w("#include <utility>")
    w("")
    w("namespace qmk::view_model {")
    w("")
    w("namespace {")
    w("")
    if not d.unmirrored:
        w("// The class's callback table and its slots, made once as the program starts.")
        w("struct Callbacks {")
        w(f"    CallbackTable table{{\"{d.table}\", [](void* arg) -> std::shared_ptr<ObjectPresentationModel> {{")
        w(f"                            return *static_cast<std::shared_ptr<{C}>*>(arg);")
        w("                        }};")
        w("    CallbackSlot constructed{table, \"Constructed\", CallbackSlot::Kind::Constructed};")
        w("    CallbackSlot destructing{table, \"Destructing\", CallbackSlot::Kind::Destructing};")
        for m, kind, of in slot_members(d):
            extra = f", {of}" if of else ""
            w(f"    CallbackSlot {m.name}{{table, \"{m.name}Changed\", CallbackSlot::Kind::{kind}{extra}}};")
        w("};")
        w("")
        w("Callbacks& callbacks() {")
        w("    static Callbacks made;")
        w("    return made;")
        w("}")
        w("")
        w(f"[[maybe_unused]] const CallbackTable& registeredTable = {C}::qmkCallbacks();")
        w("")
    w("// Moves the class's observer from the object held so far to the new one.")
    w("template <class Held, class T>")
    w("void rebind(Held& held, const std::shared_ptr<T>& value, model::Observer* observer) {")
    w("    if (auto old = std::shared_ptr<T>(held.lock())) {")
    w("        ::qmk::view_model::Observing::observable(*old).removeObserver(observer);")
    w("    }")
    w("    held = value;")
    w("    if (value) {")
    w("        ::qmk::view_model::Observing::observable(*value).addObserver(observer);")
    w("    }")
    w("}")
    w("")
    w("// The same for an object the class owns.")
    w("template <class T>")
    w("void rebind(std::shared_ptr<T>& held, const std::shared_ptr<T>& value, model::Observer* observer) {")
    w("    if (held) {")
    w("        ::qmk::view_model::Observing::observable(*held).removeObserver(observer);")
    w("    }")
    w("    held = value;")
    w("    if (value) {")
    w("        ::qmk::view_model::Observing::observable(*value).addObserver(observer);")
    w("    }")
    w("}")
    w("")
    if d.guard:
        w("// Sets the guard for a take-over and puts it back, also on an exception.")
        w("class GuardSet {")
        w("public:")
        w("    explicit GuardSet(bool& flag)")
        w("        : flag_(flag)")
        w("        , saved_(flag) {")
        w("        flag_ = true;")
        w("    }")
        w("    ~GuardSet() { flag_ = saved_; }")
        w("    GuardSet(const GuardSet&) = delete;")
        w("    GuardSet& operator=(const GuardSet&) = delete;")
        w("")
        w("private:")
        w("    bool& flag_;")
        w("    bool saved_;")
        w("};")
        w("")
    w("} // namespace")
    w("")
    if d.unmirrored:
        w(f"{C}::~{C}() = default;")
        w("")
    else:
        w(f"CallbackTable& {C}::qmkCallbacks() {{")
        w("    return callbacks().table;")
        w("}")
        w("")
        w(f"void {C}::installConstructedCallback(UiCallback callback) {{")
        w("    callbacks().constructed.install(callback);")
        w("}")
        w("")
        w(f"void {C}::installDestructingCallback(UiCallback callback) {{")
        w("    callbacks().destructing.install(callback);")
        w("}")
        w("")
        w(f"void {C}::setUpInstance(const std::shared_ptr<{C}>& object) {{")
        w("    if (callbacks().constructed.isInstalled()) {")
        w(f"        std::shared_ptr<{C}> copy = object;")
        w("        callbacks().constructed.call(&copy);")
        w("    }")
        w("    object->initialize();")
        w("}")
        w("")
        o.extend(initialize_def(d))
        w(f"{C}::~{C}() {{")
        w("    if (void* data = this->getCallbackData()) {")
        w("        callbacks().destructing.call(data);")
        w("    }")
        w("}")
        w("")
    o.extend(create_def(d))
    for m in d.members:
        o.extend(member_defs(d, m))
    o.extend(forwarded_hook_defs(d))
    # windows' close requests
    windows = [m for m in d.members if m.kind == "window"]
    if windows:
        w(f"void {C}::onCloseWindowModel(WindowPresentationModel* window) {{")
        for m in windows:
            w(f"    if (window && m_{m.name} && static_cast<WindowPresentationModel*>(m_{m.name}.get()) == window) {{")
            w(f"        close{m.name}();")
            w("        return;")
            w("    }")
        w("}")
        w("")
    if d.receives():
        o.extend(receivers(d))
    o.extend(derived_receivers(d))
    o.extend(sent_write_backs(d))
    w("} // namespace qmk::view_model")
    out.write("\n".join(o) + "\n")


def view_calls(m, indent="    "):
    return [f"{indent}notifyForViewModel{m.name}Changed(true);"]


def member_defs(d, m):
    if m.kind == "link":
        return erased_owner_defs(d, m)
    if m.kind == "field":
        return announcing_field_def(d, m) + shown_field_defs(d, m)
    C, P, T = d.cls, m.name, m.type
    o = [f"// {d.file}:{m.line}"]
    w = o.append
    if m.kind == "model":
        values = d.mirrors(m)
        w(f"std::shared_ptr<{T}> {C}::getModel() const {{")
        if "on-demand" in m.flags:
            w("    if (auto live = m_qmkModel.lock()) {")
            w("        return live;")
            w("    }")
            w(f"    auto made = {T}::create();")
            w("    m_qmkModel = made;")
            for v in values:
                value = f"{v.converter}::convert(m_{v.name})" if v.converter else f"m_{v.name}"
                w(f"    made->set{v.source}({value});")
            w(f"    made->addObserver(const_cast<{C}*>(this)->qmkOwnObserver());")
            w("    return made;")
        else:
            w("    return m_qmkModel.lock();")
        w("}")
        w("")
        w(f"void {C}::setModel(std::shared_ptr<{T}> model) {{")
        w("    if (m_qmkModel.lock() == model) {")
        w("        return;")
        w("    }")
        w("    setFromObserverModel(std::move(model), qmkOwnObserver(), true);")
        w("}")
        w("")
        w(f"void {C}::setFromObserverModel(std::shared_ptr<{T}> model, model::Observer* originator,")
        w("                               bool notifyView) {")
        w("    setForSelfModel(std::move(model));")
        w("    notifyForViewModelModelChanged(notifyView);")
        w("    notifyModelChanged(originator);")
        w("}")
        w("")
        w(f"void {C}::setForSelfModel(std::shared_ptr<{T}> model) {{")
        w("    rebind(m_qmkModel, model, qmkOwnObserver());")
        for v in values:
            read = read_value(v, "model")
            w(f"    {store(v, f'model ? {read} : {empty_of(v)}')}")
        w("}")
        w("")
        w("// Binding always refreshes the user interface.")
        w(f"void {C}::notifyForViewModelModelChanged(bool) {{")
        for v in values:
            if "view" in v.flags:
                w(f"    notifyForViewModel{v.name}Changed(true);")
        w("}")
        w("")
        w(f"void {C}::notifyModelChanged([[maybe_unused]] model::Observer* originator) {{")
        for v in values:
            w(f"    {model_notify(v)}")
        if "announced" in m.opts:
            w(f"    this->notifyPropertyChanged(model::pid::{d.table}_Model, this, originator);")
        w("    onModelChanged();")
        w("}")
        if "unconverted" in m.flags:
            w("")
            return o
        w("")
        w("namespace {")
        w(f"model::ObserverManager<{m.pm}, {T}>& observers() {{")
        w(f"    static model::ObserverManager<{m.pm}, {T}> made;")
        w("    return made;")
        w("}")
        w("} // namespace")
        w("")
        w(f"std::shared_ptr<{m.pm}> {C}::convert(const std::shared_ptr<{T}>& model) {{")
        w("    return observers().convert(model);")
        w("}")
        w(f"std::shared_ptr<{T}> {C}::convert(const std::shared_ptr<{m.pm}>& pm) {{")
        w("    return observers().convert(pm);")
        w("}")
        w(f"std::vector<std::shared_ptr<{m.pm}>> {C}::convert(const std::vector<std::shared_ptr<{T}>>& models) {{")
        w("    return observers().convert(models);")
        w("}")
        w(f"std::vector<std::shared_ptr<{T}>> {C}::convert(const std::vector<std::shared_ptr<{m.pm}>>& pms) {{")
        w("    return observers().convert(pms);")
        w("}")
    elif m.kind == "owner":
        w(f"void {C}::set{P}(const std::shared_ptr<{T}>& value) {{")
        w(f"    if (value != m_{P}.lock()) {{")
        if "observed" in m.flags:
            w(f"        rebind(m_{P}, value, qmkOwnObserver());")
        else:
            w(f"        m_{P} = value;")
        w(f"        on{P}Changed();")
        w("    }")
        w("}")
    elif m.kind == "holder" and erased_owner(m):
        o.extend(erased_owner_defs(d, m))
    elif m.kind == "holder":
        if "root" in m.flags:
            w(f"void {C}::set{P}(const std::shared_ptr<{T}>& value) {{")
            w(f"    if (value != get{P}()) {{")
            w(f"        setFromObserver{P}(value, qmkOwnObserver(), true);")
            w("    }")
            w("}")
            w("")
            w("// Binding always refreshes the user interface.")
            w(f"void {C}::setFromObserver{P}(const std::shared_ptr<{T}>& value, model::Observer*, bool) {{")
            w(f"    setForSelf{P}(value);")
            for v in d.callbacks(m):
                o.extend(view_calls(v))
            o.extend(relay_lines(d, relayed_members(d, m)))
            if "relayed" in m.flags:
                o.extend(relayed_binding(d, m))
            else:
                if "announced" in m.opts:
                    w(f"    this->notifyPropertyChanged(model::pid::{d.table}_{P}, this, qmkOwnObserver());")
                for h in d.hooks(m):
                    w(f"    {h}")
            w("}")
            w("")
        o.extend(pushed_holder_def(d, m))
        w(f"void {C}::setForSelf{P}(const std::shared_ptr<{T}>& value) {{")
        w(f"    {holder_store(m)}")
        o.extend(holder_reads(d, m))
        w("}")
    elif m.kind == "window":
        w(f"std::shared_ptr<WindowPresentationModel> {C}::qmkWindowOf_{P}(ObjectPresentationModel& owner) {{")
        w(f"    return static_cast<{C}&>(owner).m_{P};")
        w("}")
        w("")
        w(f"void {C}::set{P}(std::shared_ptr<{T}> value) {{")
        w(f"    if (m_{P} != value) {{")
        w(f"        setFromObserver{P}(std::move(value), qmkOwnObserver(), true);")
        w("    }")
        w("}")
        w("")
        w("// The window stored before loses its delegate; this owner is the new one's.")
        w(f"void {C}::setForSelf{P}(std::shared_ptr<{T}> value) {{")
        w(f"    if (m_{P}) {{")
        w(f"        m_{P}->setWindowPresentationModelDelegate(nullptr);")
        w("    }")
        w(f"    m_{P} = std::move(value);")
        w(f"    if (m_{P}) {{")
        w(f"        m_{P}->setWindowPresentationModelDelegate(this);")
        w("    }")
        w("}")
        w("")
        w(f"void {C}::setFromViewModel{P}(std::shared_ptr<{T}> value) {{")
        w(f"    setFromObserver{P}(std::move(value), qmkOwnObserver(), false);")
        w("}")
        w("")
        w(f"void {C}::setFromObserver{P}(std::shared_ptr<{T}> value, model::Observer*, bool notifyView) {{")
        w(f"    setForSelf{P}(std::move(value));")
        w(f"    on{P}Changed();")
        w("    if (notifyView) {")
        w(f"        notifyForViewModel{P}Changed(true);")
        w("    }")
        w("}")
        o.extend(view_defs(d, m))
    elif m.kind == "child":
        S = f"std::shared_ptr<{T}>"
        w(f"void {C}::set{P}({S} value) {{")
        w(f"    if (value != m_{P}) {{")
        w(f"        setFromObserver{P}(std::move(value), qmkOwnObserver(), true);")
        w("    }")
        w("}")
        w("")
        if "edited" in m.flags:
            w(f"void {C}::setFromViewModel{P}({S} value) {{")
            w(f"    if ({edited_guard(d)}) {{")
            w(f"        setFromObserver{P}(std::move(value), qmkOwnObserver(), false);")
            w("    }")
            w("}")
            w("")
        w(f"void {C}::setForSelf{P}({S} value) {{")
        for line in observation_moved(P):
            w(line)
        for v in d.mirrors(m):
            read = read_value(v, "m_" + P)
            w(f"    {store(v, f'm_{P} ? {read} : {empty_of(v)}')}")
        w("}")
        w("")
        w(f"void {C}::setFromObserver{P}({S} value, [[maybe_unused]] model::Observer* originator, [[maybe_unused]] bool notifyView) {{")
        if "guarded" in m.flags and d.guard:
            w(f"    const GuardSet guard({d.guard});")
        w(f"    setForSelf{P}(std::move(value));")
        for v in d.mirrors(m):
            if "view" in v.flags:
                o.extend(view_calls(v))
        if "view" in m.flags:
            w(f"    notifyForViewModel{P}Changed(notifyView);")
        o.extend(mirror_hooks(d, m))
        o.extend(child_announcement(d, m))
        w(f"    on{P}Changed();")
        w("}")
        if "view" in m.flags:
            o.extend(view_defs(d, m))
    elif m.kind in ("relay", "relayed"):
        o.extend(relay_defs(d, m))
    elif m.kind == "chain":
        o.extend(chain_defs(d, m))
    elif m.kind == "value":
        o.extend(observed_elements_def(d, m))
        w(f"void {C}::set{P}({T} value) {{")
        w(f"    if (model::detail::differs(m_{P}, value)) {{")
        w(f"        setFromObserver{P}(std::move(value), {setter_originator(m)}, true);")
        w("    }")
        w("}")
        w("")
        w(f"void {C}::setFromObserver{P}({T} value, model::Observer* originator,")
        w("                               [[maybe_unused]] bool notifyView) {")
        w(f"    setForSelf{P}(std::move(value));")
        if "view" in m.flags:
            w("    if (notifyView) {")
            w(f"        notifyForViewModel{P}Changed(true);")
            w("    }")
        if ("written" in m.flags or "pushed" in m.flags or d.bound(m) or "item" in m.opts) and not pushed_by_hand(m):
            w(f"    setForObservable{P}(m_{P}, {write_back_originator(m)});")
        o.extend(item_shown(d, m))
        w(f"    notify{P}Changed(originator);")
        w("}")
        w("")
        o.extend(item_defs(d, m))
        if d.bound(m):
            w(f"void {C}::setForObservable{P}({T} value, model::Observer* originator) {{")
            w("    if (auto model = qmkLiveModel()) {")
            value = f"{m.converter}::convert(std::move(value))" if m.converter else "std::move(value)"
            w(f"        model->setFromObserver{m.source}({value}, originator);")
            w("    }")
            w("}")
            w("")
        if "pushed" in m.flags and not d.bound(m):
            o.extend(pushed_def(d, m))
        o.extend(held_def(d, m))
        w(f"void {C}::notify{P}Changed([[maybe_unused]] model::Observer* originator) {{")
        if "announced" in m.opts:
            w(f"    this->notifyPropertyChanged(model::pid::{d.table}_{P}, this, originator);")
        w(f"    on{P}Changed();")
        w("}")
        if "edited" in m.flags:
            w("")
            w(f"void {C}::setFromViewModel{P}({T} value) {{")
            w(f"    if ({edited_guard(d)}) {{")
            w(f"        setFromObserver{P}(std::move(value), {setter_originator(m)}, false);")
            w("    }")
            w("}")
        if "view" in m.flags:
            o.extend(view_defs(d, m))
    else:
        return []
    w("")
    return o


def relayed_members(d, holder):
    """reannounced, on a holder, value or field read from another holder (and
    announced=N): the class announces it, naming no originator, whenever it
    re-reads it from the object it hangs on (that object rebound or its
    announcement), so that what observes the class follows the chain through
    it. The reannounced members below holder, in declaration order."""
    below = {h.name for h in d.subtree(holder)}
    return [m for m in d.members if "reannounced" in m.flags and m.holder in below and m is not holder]


def relay_lines(d, members):
    return [f"    this->notifyPropertyChanged(model::pid::{d.table}_{m.name}, this, nullptr);"
            for m in members]


def setter_originator(m):
    """The originator set{P} and setFromViewModel{P} name: the class's own
    observer, or nobody for an anonymous value (its observers hear the change
    as coming from nobody)."""
    return "nullptr" if "anonymous" in m.flags else "qmkOwnObserver()"


def pushed_decl(d, m):
    """pushed: the write-back hands the value to the holder it mirrors."""
    h = d.member(m.holder)
    return [f"    // Into {h.name}'s {m.source} (overridable).",
            f"    virtual void setForObservable{m.name}({m.type} value, model::Observer* originator);"]


def pushed_def(d, m):
    h = d.member(m.holder)
    held = f"get{h.name}()" if h.kind == "holder" or chain_weak(h) else f"m_{h.name}"
    value = to_model(m, "std::move(value)")
    return [f"void {d.cls}::setForObservable{m.name}({m.type} value, model::Observer* originator) {{",
            f"    if (const auto holder = {held}) {{",
            f"        holder->setFromObserver{m.source}({value}, originator{told_flag(m)});",
            "    }",
            "}",
            ""]


# ---- a panel holding areas, and a chain through its owner: self, held
# values, pushed and announced holders reached from another

def self_decl(d):
    """self T: the class keeps a weak pointer to itself, as the class that
    made it (its create hands it over), for what it hands itself to."""
    if not d.self:
        return []
    T = d.self
    return ["public:",
            "    // The object itself, as its create hands it over.",
            f"    std::weak_ptr<{T}> getSelfPointer() const {{ return m_qmkSelf; }}",
            f"    void setSelfPointer(std::weak_ptr<{T}> self) {{ m_qmkSelf = std::move(self); }}",
            "private:",
            f"    std::weak_ptr<{T}> m_qmkSelf;",
            "protected:"]


def observation_moved(P, also=()):
    """The store of an observed object: the class stops observing the one it
    held and observes the new one (with what `also` does for a new one)."""
    return [f"    if (m_{P}) {{",
            f"        m_{P}->removeObserver(qmkOwnObserver());",
            "    }",
            f"    m_{P} = std::move(value);",
            f"    if (m_{P}) {{",
            f"        m_{P}->addObserver(qmkOwnObserver());",
            *[f"        {line}" for line in also],
            "    }"]


def held_def(d, m):
    """held: the class holds the area it stores, observes it and is its
    owner (the area's setOwner takes the class as self gives it)."""
    if "held" not in m.flags:
        return []
    if not d.self:
        d.fail(m.line, "a held value needs the class's self line")
    C, P = d.cls, m.name
    return [f"// The area held: observed, and owned by this class.",
            f"void {C}::setForSelf{P}({m.type} value) {{",
            *observation_moved(P, also=[f"m_{P}->setOwner(getSelfPointer().lock());"]),
            "}",
            ""]


def chained_announcement(d, holder):
    """announced=N on a holder reached from another: rebinding it (the chain
    moving under it, or its setter) is announced, naming no originator,
    after the hooks of what hangs on it and before its own."""
    if holder.kind != "holder" or "root" in holder.flags or "announced" not in holder.opts:
        return []
    if "reannounced" in holder.flags:  # announced where it is re-read instead
        return []
    return [f"this->notifyPropertyChanged(model::pid::{d.table}_{holder.name}, this, nullptr);"]


def pushed_holder(m):
    return ("pushed" in m.flags or "pushed" in m.opts) and "root" not in m.flags


def settable_holder(m):
    """settable: a holder reached from another that the class's callers may
    also bind by hand (setP), handing it to nobody."""
    return pushed_holder(m) or ("settable" in m.flags and "root" not in m.flags)


def pushed_holder_decl(d, m):
    """pushed on a holder reached from another: the class's setter stores it
    and hands it to the holder above."""
    if not settable_holder(m):
        return []
    P, T = m.name, m.type
    return [f"    // Binds the object{' and hands it to ' + m.holder + chr(39) + 's ' + m.source if pushed_holder(m) else ''}.",
            f"    void set{P}(const std::shared_ptr<{T}>& value);",
            f"    virtual void setFromObserver{P}(const std::shared_ptr<{T}>& value, model::Observer* originator);"]


def pushed_holder_def(d, m):
    if not settable_holder(m):
        return []
    C, P, T = d.cls, m.name, m.type
    shown = ", true" if m.opts.get("pushed") == "shown" else ""
    o = [f"void {C}::set{P}(const std::shared_ptr<{T}>& value) {{",
         f"    if (value != get{P}()) {{",
         f"        setFromObserver{P}(value, qmkOwnObserver());",
         "    }",
         "}",
         "",
         f"void {C}::setFromObserver{P}(const std::shared_ptr<{T}>& value, [[maybe_unused]] model::Observer* originator) {{",
         f"    setForSelf{P}(value);"]
    if pushed_holder(m):
        o += [f"    if (const auto holder = get{m.holder}()) {{",
              f"        holder->setFromObserver{m.source}(value, originator{shown});",
              "    }"]
    o += view_calls_of(d, m)
    o += [f"    {h}" for h in d.hooks(m)]
    return o + ["}", ""]


def announces_as(h):
    """The prefix of a holder's announcements: ids=Prefix, else its type's name."""
    return h.opts.get("ids", model_type(h.type))


def cascaded(groups):
    """cascade: a value's announcement re-reads it and every value read from
    the same holder after it."""
    out = []
    for group in groups:
        first = group[1]
        if "cascade" in first.flags:
            later = [g[1:] for g in groups[groups.index(group) + 1:]]
            group = group + [v for vs in later for v in vs]
        out.append(group)
    return out


def runtime_dispatch(d):
    """runtime-id: the identifier the holder above announces the object under
    is its own, asked at run time; what else it announces is not followed."""
    o = []
    for h in d.holders():
        for child in [c for c in d.children(h) if "runtime-id" in c.opts]:
            o += [f"    // {d.file}:{child.line}",
                  f"    if (const auto holder = get{h.name}(); holder && source == &Observing::observable(*holder)) {{",
                  f"        if (id == holder->get{child.opts['runtime-id']}()) {{",
                  f"            {follower_receiver_name(d, h, child)}(source);",
                  "        }",
                  "        return;",
                  "    }"]
    return o


def view_calls_of(d, holder):
    return [f"    notifyForViewModel{v.name}Changed(true);" for v in d.callbacks(holder)]


def view_defs(d, m):
    C, P = d.cls, m.name
    return ["",
            f"void {C}::install{P}ChangedCallback(UiCallback callback) {{",
            f"    callbacks().{P}.install(callback);",
            "}",
            "",
            f"void {C}::notifyForViewModel{P}Changed(bool notify) {{",
            "    if (notify) {",
            f"        callbacks().{P}.call(this->getCallbackData());",
            "    }",
            "}"]


def receivers(d):
    C = d.cls
    o = []
    w = o.append
    entries = []
    w("// ---- what each announcement the class follows does")
    w("")
    for h in d.holders():
        weak = h.kind == "holder"
        htype = announces_as(h)
        for group in receiver_groups(d, h):
            pid, values = group[0], group[1:]
            entries.append((pid, receiver_name(d, h, pid)))
            w(f"// {d.file}:{values[0].line}")
            w(f"void {C}::{receiver_name(d, h, pid)}([[maybe_unused]] model::Observable* source) {{")
            if h.kind == "model":
                w("    const auto holder = m_qmkModel.lock();")
                w("    if (!holder) {")
            elif weak and receiver_name(d, h, pid) != f"qmkOn_{pid}":
                w(f"    const auto holder = get{h.name}();")
                w("    if (!holder || &Observing::observable(*holder) != source) {")
            elif weak:
                w(f"    const auto holder = get{h.name}();")
                w("    if (!holder) {")
            else:
                w(f"    const auto& holder = m_{h.name};")
                w("    if (!holder || source != holder.get()) {")
            w("        return;")
            w("    }")
            for v in values:
                w(f"    {store(v, read_value(v, 'holder'))}")
            for v in items_before(d, values):
                if "view" in v.flags:
                    w(f"    notifyForViewModel{v.name}Changed(true);")
            o.extend(received_announcements(d, h, values))
            o.extend(relay_lines(d, [v for v in values if "reannounced" in v.flags]))
            for v in items_before(d, values):
                w(f"    {hook_call(v)}")
            w("}")
            w("")
        for child in d.children(h):
            pid = f"{announces_as(h)}_{child.source}"
            entries += [] if "runtime-id" in child.opts else [(pid, follower_receiver_name(d, h, child))]
            w(f"// {d.file}:{child.line}")
            w(f"void {C}::{follower_receiver_name(d, h, child)}(model::Observable*) {{")
            w(f"    const auto holder = {erased_holder(h)};")
            w("    if (!holder) {")
            w("        return;")
            w("    }")
            w(f"    setForSelf{child.name}({child_read(h, child, 'holder')});")
            for v in d.callbacks(child):
                w(f"    notifyForViewModel{v.name}Changed(true);")
            o.extend(relay_lines(d, [c for c in [child] if "reannounced" in c.flags] + relayed_members(d, child)))
            for hook in d.hooks(child):
                w(f"    {hook}")
            w("}")
            w("")
    o.extend(chain_receivers(d, entries))
    o.extend(stepped_receivers(d, entries))
    o.extend(item_receivers(d, entries))
    o.extend(heard_receivers(d, entries))
    w(f"struct {C}::Receiver {{")
    w("    model::PropertyId id;")
    w(f"    void ({C}::*receive)(model::Observable* source);")
    w("};")
    w("")
    w(f"const {C}::Receiver {C}::receivers_[] = {{")
    for pid, name in entries:
        w(f"    {{{pid if '::' in pid else 'model::pid::' + pid}, &{C}::{name}}},")
    w("};")
    w("")
    w("// What the class caused itself is ignored.")
    w(f"void {C}::recievePropertyChanged(model::PropertyId id, model::Observable* source,")
    w("                                  model::Observer* originator) {")
    w("    if (originator == qmkOwnObserver()) {")
    w("        return;")
    w("    }")
    o.extend(runtime_dispatch(d))
    o.extend(chain_runtime_dispatch(d))
    o.extend(erased_owner_receive(d))
    w("    // Objects of one type each take their own announcement.")
    w("    for (const Receiver& entry : receivers_) {")
    w("        if (entry.id == id) {")
    w("            (this->*entry.receive)(source);")
    w("        }")
    w("    }")
    w("}")
    w("")
    return o


# ---- commands the view model does not show

def shown_commands(d):
    """The commands that become the view model's; a command line with
    unshown stays the presentation model's alone (a view model of the class's
    own hands it on through members of its own)."""
    return [c for c in d.commands if "unshown" not in c.flags]


# ---- lists whose elements the class observes

def self_store_decl(m):
    """A value's store, setForSelf<P>; on a value marked observed it moves
    the class's observation from the old object (of a list: the old
    elements) to the new one (the class hears what each announces).
    overridable, on a value: the store every road runs is virtual, so the
    derived class can watch what is stored (and must call the base's to
    store it)."""
    virtual = "virtual " if "overridable" in m.flags else ""
    if "observed" in m.flags:
        return [f"    {virtual}void setForSelf{m.name}({m.type} value);"]
    return [f"    {virtual}void setForSelf{m.name}({m.type} value) {{ m_{m.name} = std::move(value); }}"]


def observed_elements_def(d, m):
    if "observed" not in m.flags:
        return []
    C, P = d.cls, m.name
    if m.type.startswith("std::shared_ptr<"):
        # One object, not a list: observed itself while it is held.
        return [f"void {C}::setForSelf{P}({m.type} value) {{",
                f"    if (m_{P} == value) {{",
                "        return;",
                "    }",
                *observation_moved(P),
                *item_reads(d, m),
                "}",
                ""]
    return [f"void {C}::setForSelf{P}({m.type} value) {{",
            f"    for (const auto& element : m_{P}) {{",
            "        if (element) {",
            "            element->removeObserver(qmkOwnObserver());",
            "        }",
            "    }",
            f"    m_{P} = std::move(value);",
            f"    for (const auto& element : m_{P}) {{",
            "        if (element) {",
            "            element->addObserver(qmkOwnObserver());",
            "        }",
            "    }",
            "}",
            ""]


# ---- announced children

def child_announcement(d, child):
    """A child with announced=N: taking one over is announced as
    <TableName>_P (with the taking's originator), after the hooks of the
    values read from it and before its own."""
    if "announced" not in child.opts:
        return []
    return [f"    this->notifyPropertyChanged(model::pid::{d.table}_{child.name}, this, originator);"]


# ---- relayed holders, told pushes and children made at set-up

def relayed_binding(d, holder):
    """A root holder or child marked relayed tells the class's observers of
    each value read from it: binding one runs, after the callbacks, each
    value's notify (announced=N: its announcement, naming no originator, then
    its hook), the hooks of the holders hanging on it, then the holder's own
    announcement (announced=N) and hook. Its announcements pass on too (see
    received_announcements)."""
    o = mirror_hooks(d, holder)
    for child in d.children(holder):
        o += [f"    {h}" for h in d.hooks(child)]
    if "announced" in holder.opts:
        o.append(f"    this->notifyPropertyChanged(model::pid::{d.table}_{holder.name}, this, qmkOwnObserver());")
    o.append(f"    on{holder.name}Changed();")
    return o


def mirror_hooks(d, holder):
    """The hooks of the values read from a holder after taking it: each
    value's hook, or, for a relayed holder, each value's notify."""
    if "relayed" in holder.flags:
        return [f"    notify{v.name}Changed(nullptr);" if v.kind == "value" else f"    on{v.name}Changed();"
                for v in d.mirrors(holder)]
    return [f"    on{v.name}Changed();" for v in d.mirrors(holder)]


def told_flag(m):
    """pushed and told: the value goes into a presentation model whose own
    user interface hears it too (its setFromObserver's notify flag set)."""
    return ", true" if "told" in m.flags else ""


def create_decl(d):
    """create: the declared class is the one its callers name, with no
    derived class; its static create() makes one (qmk::createInstance). The
    comment above the line is the function's."""
    if not hasattr(d, "create"):
        return []
    lines = [f"    // {c}" if c else "    //" for c in d.create]
    return lines + [f"    static std::shared_ptr<{d.cls}> create();"]


def create_def(d):
    if not hasattr(d, "create"):
        return []
    return [f"std::shared_ptr<{d.cls}> {d.cls}::create() {{",
            f"    return qmk::createInstance<{d.cls}>();",
            "}",
            ""]


def initialize_decl(d):
    """A child marked made: initialize() makes one (T::create()) and sets it."""
    if any("made" in m.flags for m in d.members if m.kind == "child"):
        return ["    // Makes the children the class starts with and sets them.",
                "    void initialize() override;"]
    return ["    void initialize() override {}"]


def initialize_def(d):
    made = [m for m in d.members if m.kind == "child" and "made" in m.flags]
    if not made:
        return []
    return ([f"void {d.cls}::initialize() {{"] +
            [f"    set{m.name}({m.type}::create());" for m in made] + ["}", ""])


# ---- a holder and a value read from the same announcement

def follower_receiver_name(d, holder, child):
    """The receiver that takes child (a holder reached from holder) again:
    qmkOn_<id>, or qmkOn_<id>_<child> where a value is read under the same
    identifier too (both run, the value's first)."""
    pid = f"{announces_as(holder)}_{child.source}"
    if any(g[0] == pid for g in receiver_groups(d, holder)):
        return f"qmkOn_{pid}_{child.name}"
    return f"qmkOn_{pid}"


# ---- holders whose hooks and callbacks run in declaration order

def in_order(d, holder, own, nested, with_self):
    """holder ... inorder: binding the holder runs the hooks (and the
    callbacks) of what hangs on it in declaration order, values and the
    holders reached from it interleaved (a holder's own: its subtree's, then
    its hook), instead of its values' first."""
    items = sorted(d.mirrors(holder) + d.children(holder), key=lambda m: m.line)
    out = []
    for m in items:
        out += nested(m) if m.kind == "holder" else own(m)
    if with_self:
        out += chained_announcement(d, holder)
        out.append(f"on{holder.name}Changed();")
    return out


def received_announcements(d, holder, values):
    """A value of the model the class stands for, announced=N, passes the
    model's change on to the class's own observers, naming no originator."""
    if holder.kind == "relay" or any(v.kind == "relay" for v in values):
        return relay_received(d, holder, values)
    if holder.kind != "model" and "relayed" not in holder.flags:
        return []
    return [f"    this->notifyPropertyChanged(model::pid::{d.table}_{v.name}, this, nullptr);"
            for v in values if "announced" in v.opts]


# ---- relays: a held object whose value the class shows and hands back to it


def relayed_values(d, relay):
    return [v for v in d.members if v.kind == "relayed" and v.holder == relay.name]


def relay_decl(d, m):
    """relay P C [=nullptr] [from=H.Q@C] [view] [announced=N]: an observable
    presentation model C the class holds and observes, read from holder H
    (the model) through C::convert and never written back. Taking one copies
    its relayed values; every change of it runs the relayed values'
    callbacks (view: also on binding), announces each relayed value with no
    originator and runs its hook, then announces P and runs onPChanged.

    relayed P T [=default] from=R.Q [view] [announced=N]: a value of relay R,
    re-read on R's announcement of Q and announced again as the class's own;
    setting it hands it to R's setFromObserverQ (never to the model), whose
    echo the class ignores."""
    P, T = m.name, m.type
    if m.kind == "relay":
        S = f"std::shared_ptr<{T}>"
        return ["public:",
                f"    {S} get{P}() const {{ return m_{P}; }}",
                f"    void set{P}({S} value);",
                "    // Observes the object and takes its relayed values (their defaults without one).",
                f"    void setForSelf{P}({S} value);",
                "    // setForSelf, the relayed values' callbacks whatever the flag, then the",
                "    // announcements; nothing reaches the model.",
                f"    virtual void setFromObserver{P}({S} value, model::Observer* originator, bool notifyView);",
                "    // The relayed values' announcements (no originator) and hooks, then its own.",
                f"    void notify{P}Changed(model::Observer* originator);",
                "    // The relayed values' callbacks, whatever the flag.",
                f"    void notifyForViewModel{P}Changed(bool notify);",
                "protected:",
                f"    virtual void on{P}Changed() {{}}",
                f"    {S} m_{P};"]
    o = ["public:",
         f"    {T} get{P}() const {{ return m_{P}; }}",
         f"    void set{P}({T} value);",
         "    // Stores, calls the callback when asked, hands the value to the relay, announces.",
         f"    virtual void setFromObserver{P}({T} value, model::Observer* originator, bool notifyView);",
         f"    void setForSelf{P}({T} value) {{ m_{P} = std::move(value); }}",
         f"    // Only into {m.holder}; never into the model.",
         f"    void setForObservable{P}({T} value, model::Observer* originator);",
         f"    void notify{P}Changed(model::Observer* originator);"]
    if "view" in m.flags:
        o += [f"    static void install{P}ChangedCallback(UiCallback callback);",
              f"    void notifyForViewModel{P}Changed(bool notify);"]
    return o + ["protected:",
                f"    virtual void on{P}Changed() {{}}",
                f"    {T} m_{P}{{{default_of(m)}}};"]


def relay_announce(d, m, originator):
    if "announced" not in m.opts:
        return []
    return [f"    this->notifyPropertyChanged(model::pid::{d.table}_{m.name}, this, {originator});"]


def relay_defs(d, m):
    C, P, T = d.cls, m.name, m.type
    if m.kind == "relay":
        S = f"std::shared_ptr<{T}>"
        values = relayed_values(d, m)
        o = [f"void {C}::set{P}({S} value) {{",
             f"    if (m_{P} != value) {{",
             f"        setFromObserver{P}(std::move(value), qmkOwnObserver(), true);",
             "    }",
             "}",
             "",
             f"void {C}::setForSelf{P}({S} value) {{",
             *observation_moved(P)]
        for v in values:
            read = read_value(v, "m_" + P)
            o.append(f"    {store(v, f'm_{P} ? {read} : {empty_of(v)}')}")
        o += ["}",
              "",
              f"void {C}::setFromObserver{P}({S} value, model::Observer* originator, bool) {{",
              f"    setForSelf{P}(std::move(value));",
              f"    notifyForViewModel{P}Changed(true);",
              f"    notify{P}Changed(originator);",
              "}",
              "",
              f"void {C}::notify{P}Changed([[maybe_unused]] model::Observer* originator) {{"]
        for v in values:
            o += relay_announce(d, v, "nullptr") + [f"    on{v.name}Changed();"]
        o += relay_announce(d, m, "originator") + [f"    on{P}Changed();", "}", "",
                                                  f"void {C}::notifyForViewModel{P}Changed(bool) {{"]
        o += [f"    notifyForViewModel{v.name}Changed(true);" for v in values if "view" in v.flags]
        return o + ["}", ""]
    o = [f"void {C}::set{P}({T} value) {{",
         f"    if (model::detail::differs(m_{P}, value)) {{",
         f"        setFromObserver{P}(std::move(value), qmkOwnObserver(), true);",
         "    }",
         "}",
         "",
         f"void {C}::setFromObserver{P}({T} value, model::Observer* originator,",
         "                               [[maybe_unused]] bool notifyView) {",
         f"    setForSelf{P}(std::move(value));"]
    if "view" in m.flags:
        o += ["    if (notifyView) {", f"        notifyForViewModel{P}Changed(true);", "    }"]
    o += [f"    setForObservable{P}(m_{P}, qmkOwnObserver());",
          f"    notify{P}Changed(originator);",
          "}",
          "",
          f"void {C}::setForObservable{P}({T} value, model::Observer* originator) {{",
          f"    if (m_{m.holder}) {{",
          f"        m_{m.holder}->setFromObserver{m.source}(std::move(value), originator, true);",
          "    }",
          "}",
          "",
          f"void {C}::notify{P}Changed([[maybe_unused]] model::Observer* originator) {{"]
    o += relay_announce(d, m, "originator") + [f"    on{P}Changed();", "}"]
    if "view" in m.flags:
        o += view_defs(d, m)
    return o + [""]


def relay_received(d, holder, values):
    """What an announcement read into a relay or its relayed values passes
    on: a relayed value is announced again with no originator; a relay read
    from the model announces its relayed values (each with its hook) before
    itself."""
    o = []
    for v in values:
        if v.kind == "relay":
            for r in relayed_values(d, v):
                o += relay_announce(d, r, "nullptr") + [f"    on{r.name}Changed();"]
        if "announced" in v.opts and (v.kind != "relayed" or holder.kind == "relay"):
            o += relay_announce(d, v, "nullptr")
    return o


# ---- owner chains: the owner, an owned presentation model and the model
# objects found through them, each observed, with the values read from them


def chained(d):
    return any(m.kind == "chain" for m in d.members)


def chain_under(d, link):
    """What hangs on a link, in declaration order: the links found through
    it and the values (and fields) read from it."""
    return [m for m in d.members if m.holder == link.name and m.kind in ("chain", "value", "field")]


def chain_read(m, obj):
    """H.Q reads H's getQ(); H.q() calls the accessor as written (an owner
    interface's own)."""
    value = f"{obj}->{m.source}" if m.source.endswith("()") else f"{obj}->get{m.source}()"
    if member_converter(m):
        return converted_chain_read(m, value)
    return f"{m.converter}::convert({value})" if m.converter else value


def chain_shown(d, link):
    """The shown values of the link's subtree, in declaration order."""
    names = set()
    todo = [link]
    while todo:
        h = todo.pop()
        for m in chain_under(d, h):
            names.add(m.name)
            if m.kind == "chain":
                todo.append(m)
    return [m for m in d.members if m.name in names and m.kind == "value" and "view" in m.flags]


def chain_decl(d, m):
    """chain P T root [observable=F] [announced=N]: the owner, held weakly and
    observed (through its accessor F() when it is an interface); setP takes
    a new one (nothing for the one held), binds what hangs on it, calls the
    shown values' callbacks, then runs the bound sequence.
    chain P T owned [announced=N]: the same for a presentation model the
    class owns (held strongly).
    chain P T from=H.Q [id=I] [receiving] [announced=N]: a model object found
    through link H, held weakly and observed, found again on H's
    announcement of Q (or of the identifier I, an expression); receiving:
    isReceivingP() is true while that announcement rebinds it.
    Binding a link stores what hangs on it in declaration order (values
    read, links bound); its bound sequence runs, in that order, each value's
    notify (its announcement naming no originator, then its hook) and each
    link's bound sequence, then announces P (announced=N) and runs onPChanged.
    A value read from a link is read again on the link's announcement: store,
    callback (view), notify."""
    P, T = m.name, m.type
    owned = "owned" in m.flags
    o = ["public:",
         f"    std::shared_ptr<{T}> get{P}() const {{ return m_{P}{'' if owned else '.lock()'}; }}"]
    if "root" in m.flags or owned:
        o.append(f"    // Nothing for the one held; else binds everything found through it.")
        o.append(f"    void set{P}(const std::shared_ptr<{T}>& value);")
    o += observer_set_decl(m)
    o += ["protected:", f"    virtual void on{P}Changed() {{}}"]
    if "receiving" in m.flags:
        o.append(f"    // While {m.holder}'s announcement rebinds it.")
        o.append(f"    bool isReceiving{P}() const {{ return m_qmkReceiving{P}; }}")
    o += ["private:", f"    std::{'shared' if owned else 'weak'}_ptr<{T}> m_{P};"]
    if "receiving" in m.flags:
        o.append(f"    bool m_qmkReceiving{P} = false;")
    return o


def chain_private_decls(d):
    o = []
    for m in d.members:
        if m.kind == "chain":
            if "root" not in m.flags and "owned" not in m.flags:
                o.append(f"    void qmkBind{m.name}(const std::shared_ptr<{m.type}>& value);")
            o.append(f"    void qmkNotify{m.name}Bound({observer_set_parameter(m)}{' = nullptr' if pushed_link(m) else ''});")
        if m.holder and d.member(m.holder) is not None and d.member(m.holder).kind == "chain" and not stepped(m):
            o.append(f"    void qmkOnChain_{m.name}(model::Observable* source);")
    return o


def chain_stores(d, link, obj):
    o = stepped_clear(d, link, obj)
    for m in chain_under(d, link):
        if kept(m):
            o += kept_store(m, obj)
        elif m.kind == "chain":
            o.append(f"    qmkBind{m.name}({obj} ? {chain_read(m, obj)} : nullptr);")
        else:
            o.append(f"    {store(m, f'{obj} ? {chain_read(m, obj)} : {empty_of(m)}')}")
    return o


def chain_callbacks(d, link):
    if nested_chain(d):
        return nested_callbacks(d, link)
    return [f"    notifyForViewModel{v.name}Changed(true);" for v in chain_shown(d, link)]


def chain_observe(m, value, call):
    """Observing the held object: through the owner interface's accessor, or
    the object's own observable."""
    if "observable" in m.opts:
        return f"{value}->{m.opts['observable']}()->{call}(qmkOwnObserver());"
    return f"Observing::observable(*{value}).{call}(qmkOwnObserver());"


def chain_rebind(m, old, pad):
    """Leaves the object held in `old`, stores the new value and observes it."""
    return [f"{pad}if ({old}) {{",
            f"{pad}    {chain_observe(m, old, 'removeObserver')}",
            f"{pad}}}",
            f"{pad}m_{m.name} = value;",
            f"{pad}if (value) {{",
            f"{pad}    {chain_observe(m, 'value', 'addObserver')}",
            f"{pad}}}"]


def chain_bound_body(d, m, originator):
    """What a link's bind tells once it holds its object: the links and values
    found through it, its announcement naming `originator`, its hook."""
    o = []
    for v in [v for v in chain_under(d, m) if not kept(v)]:
        o.append(f"    qmkNotify{v.name}Bound();" if v.kind == "chain" else
                 f"    notify{v.name}Changed(nullptr);" if v.kind == "value" else f"    {hook_call(v)}")
    if "announced" in m.opts:
        o.append(f"    this->notifyPropertyChanged(model::pid::{d.table}_{m.name}, this, {originator});")
    return o + [f"    on{m.name}Changed();", "}", ""]


def chain_defs(d, m):
    C, P, T = d.cls, m.name, m.type
    S = f"std::shared_ptr<{T}>"
    o = []
    if "observer-set" in m.flags:
        return observer_set_defs(d, m)
    if "root" in m.flags or "owned" in m.flags:
        held = f"m_{P}" if "owned" in m.flags else f"m_{P}.lock()"
        o += [f"void {C}::set{P}(const {S}& value) {{",
              f"    const auto held = {held};",
              "    if (held == value) {",
              "        return;",
              "    }",
              *chain_rebind(m, "held", "    ")]
    else:
        o += [f"void {C}::qmkBind{P}(const {S}& value) {{",
              f"    if (const auto old = m_{P}.lock(); old != value) {{",
              *chain_rebind(m, "old", "        "),
              "    }"]
    o += chain_stores(d, m, "value")
    if "root" in m.flags or "owned" in m.flags:
        o += chain_callbacks(d, m)
        o.append(f"    qmkNotify{P}Bound();")
    o += ["}", ""] + pushed_link_defs(d, m) + [f"void {C}::qmkNotify{P}Bound({'[[maybe_unused]] ' if pushed_link(m) else ''}{observer_set_parameter(m)}) {{"]
    return o + chain_bound_body(d, m, "originator" if pushed_link(m) else "nullptr")


# ---- a chain's root bound with the binder's originator, and values pushed
# into a link held weakly

def chain_weak(h):
    """A link of a chain held weakly (found through another, or the root):
    a value pushed into it reaches it through its getter."""
    return h.kind == "chain" and "owned" not in h.flags


def observer_set_parameter(m):
    """observer-set, or a pushed link: the bound sequence names the binder's
    originator (a link bound with its holder names none)."""
    return "model::Observer* originator" if "observer-set" in m.flags or pushed_link(m) else ""


def pushed_link(m):
    """chain P T from=H.Q pushed [announced=N]: setP (nothing for the one
    held) calls the virtual setFromObserverP(value, originator, notifyView),
    which binds it, calls the shown values' callbacks, hands it to H's
    setFromObserverQ (naming the class's own observer), then runs P's bound
    sequence, P's announcement naming the originator."""
    return m.kind == "chain" and ("pushed" in m.flags or settable_link(m)) and "root" not in m.flags and "owned" not in m.flags


def pushed_link_defs(d, m):
    if not pushed_link(m):
        return []
    C, P, S = d.cls, m.name, f"std::shared_ptr<{m.type}>"
    return [f"void {C}::set{P}(const {S}& value) {{",
            f"    if (get{P}() != value) {{",
            f"        setFromObserver{P}(value, qmkOwnObserver(), true);",
            "    }",
            "}",
            "",
            f"void {C}::setFromObserver{P}(const {S}& value, model::Observer* originator, bool) {{",
            f"    qmkBind{P}(value);",
            *chain_callbacks(d, m),
            *([] if settable_link(m) else [
                f"    if (const auto holder = get{m.holder}()) {{",
                f"        holder->setFromObserver{m.source}(value, qmkOwnObserver());",
                "    }"]),
            f"    qmkNotify{P}Bound(originator);",
            "}",
            ""]


def observer_set_decl(m):
    """chain P T root observer-set [announced=N]: besides setP, the virtual
    setFromObserverP(value, originator, notifyView) binds the object whatever
    it held before; setP (nothing for the one held) calls it with the class's
    own observer. P's own announcement, last, names that originator; the
    values' announcements before it name none."""
    if settable_link(m):
        return settable_link_decl(m)
    if pushed_link(m):
        return [f"    // Binds the object by hand and hands it to {m.holder}.",
                f"    void set{m.name}(const std::shared_ptr<{m.type}>& value);",
                f"    virtual void setFromObserver{m.name}(const std::shared_ptr<{m.type}>& value,",
                "                                    model::Observer* originator, bool notifyView);"]
    if "observer-set" not in m.flags:
        return []
    if "root" not in m.flags:
        raise SystemExit(f"line {m.line}: observer-set is a root's word")
    T = m.type
    return [f"    // Binds the object and everything found through it; {m.name}'s own",
            "    // announcement names the originator.",
            f"    virtual void setFromObserver{m.name}(const std::shared_ptr<{T}>& value,",
            "                                    model::Observer* originator, bool notifyView);"]


def observer_set_defs(d, m):
    C, P, T = d.cls, m.name, m.type
    S = f"std::shared_ptr<{T}>"
    o = [f"void {C}::set{P}(const {S}& value) {{",
         f"    if (m_{P}.lock() != value) {{",
         f"        setFromObserver{P}(value, qmkOwnObserver(), true);",
         "    }",
         "}",
         "",
         f"void {C}::setFromObserver{P}(const {S}& value, model::Observer* originator, bool) {{",
         f"    if (const auto held = m_{P}.lock(); held != value) {{",
         *chain_rebind(m, "held", "        "),
         "    }"]
    o += chain_stores(d, m, "value")
    o += chain_callbacks(d, m)
    o += [f"    qmkNotify{P}Bound(originator);", "}", "",
          f"void {C}::qmkNotify{P}Bound(model::Observer* originator) {{"]
    return o + chain_bound_body(d, m, "originator")


def chain_holder(d, h):
    """The statements that find the announcing object h holds, or return."""
    if "observable" in h.opts:
        check = f"source != holder->{h.opts['observable']}()"
    else:
        check = "&Observing::observable(*holder) != source"
    return [f"    const auto holder = get{h.name}();",
            f"    if (!holder || {check}) {{",
            "        return;",
            "    }"]


def chain_receivers(d, entries):
    o = []
    for m in d.members:
        h = d.member(m.holder) if m.holder else None
        if h is None or h.kind != "chain":
            continue
        if stepped(m):
            continue
        pid = m.opts.get("id", f"{model_type(h.type)}_{m.source}")
        entries += [] if "runtime-id" in m.opts else [(pid, f"qmkOnChain_{m.name}")]
        o += [f"// {d.file}:{m.line}",
              f"void {d.cls}::qmkOnChain_{m.name}([[maybe_unused]] model::Observable* source) {{"]
        o += chain_holder(d, h)
        if m.kind == "chain":
            if "receiving" in m.flags:
                o.append(f"    m_qmkReceiving{m.name} = true;")
            o.append(f"    qmkBind{m.name}({chain_read(m, 'holder')});")
            o += chain_callbacks(d, m)
            o.append(f"    qmkNotify{m.name}Bound();")
            if "receiving" in m.flags:
                o.append(f"    m_qmkReceiving{m.name} = false;")
        else:
            o.append(f"    {store(m, chain_read(m, 'holder'))}")
            o += rereads_read(d, m)
            if "view" in m.flags:
                o.append(f"    notifyForViewModel{m.name}Changed(true);")
            o.append(f"    notify{m.name}Changed(nullptr);" if m.kind == "value" else f"    {hook_call(m)}")
            o += rereads_told(d, m)
        o += ["}", ""]
    return o


# ---- an area bound through a panel above its library: children-first
# holders, originated write-backs, unbound values, announcing hooks, virtual
# stores, objects reached through a door and a type-erased owner

def children_first_callbacks(d, holder):
    """children-first on a holder: the objects hanging on it are read, called
    back and hooked before its own values."""
    own = [m for m in d.mirrors(holder) if "view" in m.flags]
    return [m for child in d.children(holder) for m in d.callbacks(child)] + own


def children_first_hooks(d, holder):
    names = []
    for child in d.children(holder):
        names += d.hooks(child)
    names += [hook_call(m) for m in d.mirrors(holder)]
    names += chained_announcement(d, holder)
    return names + [f"on{holder.name}Changed();"]


def write_back_originator(m):
    """originated: the write-back names the change's originator, so the object
    it reaches tells its observers who made the change (not the class's own
    observer)."""
    return "originator" if "originated" in m.flags else "qmkOwnObserver()"


def unbound_of(m):
    """unbound=V: the value stored while its holder is unbound, where it
    differs from the initial value."""
    return m.opts.get("unbound", empty_of(m))


def hook_call(m):
    """announcing: the value's hook also announces it (naming no originator),
    on a rebinding as on its holder's announcement."""
    return f"notify{m.name}Changed(nullptr);" if "announcing" in m.flags else f"on{m.name}Changed();"


def model_notify(v):
    """field under the model: a value only read from the model has no
    notifyPChanged; rebinding runs its hook (or, announcing, announces it)."""
    return hook_call(v) if v.kind == "field" else f"notify{v.name}Changed(nullptr);"


def virtual_store(m):
    """virtual-store on a holder: setForSelfP is virtual, for the derived
    class to extend (a value's is: overridable)."""
    return "virtual " if "virtual-store" in m.flags else ""


def child_read(h, child, obj):
    """door=F on a holder: it is reached as F(*H), not H's getter; a child of
    an erased owner is read through the getter the owner was set with."""
    if "erased" in h.opts:
        return erased_owner_read(h, obj)
    if "door" in child.opts:
        return f"{child.opts['door']}(*{obj})"
    return f"{obj}->get{child.source}()"


def holder_reads(d, m):
    """What rebinding a holder copies: its values (unbound ones when it is
    gone) and the holders hanging on it; children-first reads those first."""
    values = []
    for v in d.mirrors(m):
        read = read_value(v, "value")
        values.append(f"    {store(v, f'value ? {read} : {unbound_of(v)}')}")
    children = [f"    setForSelf{c.name}(value ? {child_read(m, c, 'value')} : nullptr);"
                for c in d.children(m)]
    return children + values if "children-first" in m.flags else values + children


# ---- an owner known by its type only where it is set
#
# holder P T root erased=Getter and link P T model=H both hold a presentation
# model above this library, whose class the generated code cannot name: the
# class observes it as m_<P>Observable and reads it only through a reader
# made by a template setP where the caller knows its type (erased: the
# owner's getGetter(), for the holders hanging on it; link: the owner's
# model, handed to the root holder H). One function per concern serves both.

def erased_owner(m):
    """The owner's class is known only where it is set: a root holder with
    erased=Getter, or a link."""
    return m.kind == "link" or (m.kind == "holder" and "erased" in m.opts)


def erased_owner_observable(m):
    """The owner as the class observes it."""
    return f"m_{m.name}Observable"


def erased_owner_decl(d, m):
    """The template setP, instantiated where the owner is complete, and what
    the class keeps of the owner.

    erased: setP hands an owner link (the owner, the owner as an
    observable, a reader of its getGetter()) to the virtual
    setFromObserverP; the root holder's getter and hook are the holder's.
    link: getP and the hook onPChanged are the link's own; setP hands the
    owner, its observable and a reader of its model to qmkBindP."""
    if m.kind == "link":
        return erased_owner_link_decl(d, m)
    P, T, G = m.name, m.type, m.opts["erased"]
    R = d.member(next(c.name for c in d.children(m))).type
    return ["public:",
            f"    template <class Owned> void set{P}(const std::shared_ptr<Owned>& value) {{",
            f"        if (value == m_{P}.lock() && (value || !{erased_owner_observable(m)}.lock())) {{",
            "            return;",
            "        }",
            f"        {P}Link link;",
            f"        link.object = value;",
            f"        link.observable = value;",
            f"        link.read = [](model::Observable& owner) {{ return static_cast<Owned&>(owner).get{G}(); }};",
            f"        setFromObserver{P}(link, qmkOwnObserver(), true);",
            "    }",
            "protected:",
            f"    // What the class keeps of its {P}.",
            f"    struct {P}Link {{",
            f"        std::shared_ptr<{T}> object;",
            "        std::shared_ptr<model::Observable> observable;",
            f"        std::shared_ptr<{R}> (*read)(model::Observable&) = nullptr;",
            "    };",
            f"    virtual void setFromObserver{P}(const {P}Link& value, model::Observer* originator,",
            "                                    bool notifyView);",
            f"    void setForSelf{P}(const {P}Link& value);",
            f"    std::weak_ptr<model::Observable> {erased_owner_observable(m)};",
            f"    std::shared_ptr<{R}> (*m_{P}Read)(model::Observable&) = nullptr;",
            "public:"]


def erased_owner_link_decl(d, m):
    P, T, H = m.name, m.type, d.member(m.opts["model"])
    o = comment_lines(d, m)
    return o + [
        "public:",
        f"    std::shared_ptr<{T}> get{P}() const {{ return m_{P}.lock(); }}",
        f"    template <class Owner> void set{P}(const std::shared_ptr<Owner>& owner) {{",
        f"        if (owner == m_{P}.lock() && static_cast<bool>(owner) == m_{P}Held) {{",
        "            return;",
        "        }",
        "        std::weak_ptr<Owner> weak = owner;",
        f"        qmkBind{P}(owner, owner ? std::shared_ptr<model::Observable>(owner, owner.get()) : nullptr,",
        "                  [weak] {",
        "                      const auto held = weak.lock();",
        "                      return held ? held->getModel() : nullptr;",
        "                  });",
        "    }",
        "protected:",
        f"    virtual void on{P}Changed() {{}}",
        "private:",
        f"    using QmkModelOf{P} = std::function<std::shared_ptr<{H.type}>()>;",
        f"    void qmkBind{P}(const std::shared_ptr<{T}>& owner, const std::shared_ptr<model::Observable>& observable,",
        f"                  QmkModelOf{P} modelOf);",
        f"    std::weak_ptr<{T}> m_{P};",
        f"    std::weak_ptr<model::Observable> {erased_owner_observable(m)};",
        f"    bool m_{P}Held = false;",
        f"    QmkModelOf{P} m_{P}ModelOf;",
    ]


def erased_owner_defs(d, m):
    """What setting the owner does: the class's observer moves from the old
    owner's observable to the new one, the reader is kept (dropped with no
    owner), and what hangs on the owner is bound again.

    erased: the holders hanging on the owner are read through the reader;
    then the callbacks and hooks of the holder (binding always refreshes the
    user interface). link: the root holder H is bound to the owner's model
    (its callbacks and hooks), then onPChanged runs."""
    C, P = d.cls, m.name
    if m.kind == "link":
        T, H = m.type, d.member(m.opts["model"])
        return [f"// {d.file}:{m.line}",
                f"void {C}::qmkBind{P}(const std::shared_ptr<{T}>& owner,",
                "    const std::shared_ptr<model::Observable>& observable, QmkModelOf" + P + " modelOf) {",
                f"    rebind({erased_owner_observable(m)}, observable, qmkOwnObserver());",
                f"    m_{P} = owner;",
                f"    m_{P}Held = static_cast<bool>(owner);",
                f"    m_{P}ModelOf = owner ? std::move(modelOf) : QmkModelOf{P}();",
                f"    setFromObserver{H.name}({erased_owner_read(m)}, qmkOwnObserver(), true);",
                f"    on{P}Changed();",
                "}",
                ""]
    o = ["// Binding always refreshes the user interface.",
         f"void {C}::setFromObserver{P}(const {P}Link& value, model::Observer*, bool) {{",
         f"    setForSelf{P}(value);"]
    o += view_calls_of(d, m)
    o += [f"    {h}" for h in d.hooks(m)]
    o += ["}",
          "",
          f"void {C}::setForSelf{P}(const {P}Link& value) {{",
          f"    if (const auto old = {erased_owner_observable(m)}.lock()) {{",
          "        old->removeObserver(qmkOwnObserver());",
          "    }",
          f"    m_{P} = value.object;",
          f"    {erased_owner_observable(m)} = value.observable;",
          f"    m_{P}Read = value.observable ? value.read : nullptr;",
          "    if (value.observable) {",
          "        value.observable->addObserver(qmkOwnObserver());",
          "    }"]
    o += [f"    setForSelf{c.name}(value.observable ? {child_read(m, c, 'value.observable')} : nullptr);"
          for c in d.children(m)]
    o += ["}"]
    return o


def erased_owner_read(m, obj=None):
    """What the class reads through the owner's reader: erased, the object
    its getGetter() gives for the owner obj (nothing without a reader);
    link, the owner's model (nothing without an owner)."""
    if m.kind == "link":
        return f"m_{m.name}ModelOf ? m_{m.name}ModelOf() : nullptr"
    return f"m_{m.name}Read ? m_{m.name}Read(*{obj}) : nullptr"


def erased_holder(h):
    """The holder as its receivers reach it: an erased owner only as its
    observable."""
    return f"{erased_owner_observable(h)}.lock()" if "erased" in h.opts else f"get{h.name}()"


def erased_owner_receive(d):
    """The links' announcements: of the owner's announcements (all, or only
    follows=ID), the owner's model is read again and H bound to it when it is
    another one (rebinding: always); nothing else hears them. An erased
    root holder's announcements reach the holders hanging on it through the
    class's receivers, as any holder's do."""
    o = []
    for m in d.members:
        if m.kind != "link":
            continue
        P, H = m.name, d.member(m.opts["model"])
        check = f" && id == model::pid::{m.opts['follows']}" if "follows" in m.opts else ""
        same = "true" if "rebinding" in m.flags else f"model != get{H.name}()"
        o += [f"    if (const auto owner = {erased_owner_observable(m)}.lock(); owner && owner.get() == source{check}) {{",
              f"        const auto model = {erased_owner_read(m)};",
              f"        if ({same}) {{",
              f"            setFromObserver{H.name}(model, qmkOwnObserver(), true);",
              "        }",
              "        return;",
              "    }"]
    return o


# ---- a value read from an observed value's object, announcements first, a followed owner

def item_values(d, x):
    """The values read from the object the observed value x holds."""
    return [m for m in d.members if m.kind == "value" and m.opts.get("item", "").split(".")[0] == x.name]


def items_before(d, values):
    """value P T item=X.Q: P's callback and hook run just before X's,
    wherever X's run (a rebinding, X's announcement, X set)."""
    out = []
    for v in values:
        out += item_values(d, v) + [v]
    return out


def item_reads(d, x):
    """Storing X re-reads each item value from X's object (its default
    without one)."""
    return [f"    m_{v.name} = m_{x.name} ? m_{x.name}->get{v.opts['item'].split('.')[1]}() : {default_of(v)};"
            for v in item_values(d, x)]


def item_shown(d, x):
    """Setting X tells the user interface of each item value and runs its
    hook, after X's callback and before X's hook."""
    return [line for v in item_values(d, x)
            for line in ([f"    notifyForViewModel{v.name}Changed(true);"] if "view" in v.flags else [])
            + [f"    {hook_call(v)}"]]


def item_decl(d, m):
    """item=X.Q: the write-back hands the value to X's object's
    setFromObserverQ, not telling that object's view."""
    X, Q = m.opts["item"].split(".")
    return [f"    // Into the object {X} holds: its {Q}.",
            f"    virtual void setForObservable{m.name}({m.type} value, model::Observer* originator);"]


def item_defs(d, m):
    if "item" not in m.opts:
        return []
    X, Q = m.opts["item"].split(".")
    return [f"void {d.cls}::setForObservable{m.name}({m.type} value, [[maybe_unused]] model::Observer* originator) {{",
            f"    if (m_{X}) {{",
            f"        m_{X}->setFromObserver{Q}(value, {write_back_originator(m)}, false);",
            "    }",
            "}",
            ""]


def item_announcement(d, v):
    X, Q = v.opts["item"].split(".")
    kind = re.sub(r"^std::shared_ptr<(.*)>$", r"\1", d.member(X).type)
    return f"{kind.split('::')[-1]}_{Q}", f"qmkOnItem_{v.name}"


def item_private_decls(d):
    return [f"    void {item_announcement(d, v)[1]}(model::Observable* source);"
            for v in d.members if v.kind == "value" and "item" in v.opts]


def item_receivers(d, entries):
    """The object's announcement <Type>_Q, from the object X holds only,
    re-reads P, tells the user interface and runs P's hook."""
    o = []
    for v in d.members:
        if v.kind != "value" or "item" not in v.opts:
            continue
        X, Q = v.opts["item"].split(".")
        pid, name = item_announcement(d, v)
        entries.append((pid, name))
        o += [f"// {d.file}:{v.line}",
              f"void {d.cls}::{name}(model::Observable* source) {{",
              f"    const auto& holder = m_{X};",
              "    if (!holder || source != holder.get()) {",
              "        return;",
              "    }",
              f"    m_{v.name} = holder->get{Q}();"]
        o += [f"    notifyForViewModel{v.name}Changed(true);"] if "view" in v.flags else []
        o += [f"    {hook_call(v)}", "}", ""]
    return o


def announcing_field_decl(d, m):
    """announcing on a field: notifyPChanged announces it (with the
    originator given) and runs its hook; its hook call on a rebinding and
    on its holder's announcement is that, naming no originator."""
    if "announcing" not in m.flags:
        return []
    return ["public:", f"    void notify{m.name}Changed(model::Observer* originator);"]


def announcing_field_def(d, m):
    if m.kind != "field" or "announcing" not in m.flags:
        return []
    return [f"void {d.cls}::notify{m.name}Changed(model::Observer* originator) {{",
            f"    this->notifyPropertyChanged(model::pid::{d.table}_{m.name}, this, originator);",
            f"    on{m.name}Changed();",
            "}",
            ""]


def shown_field(m):
    """field ... view: a value only read from its holder that the view is told
    of: its changed-callback, called on a rebinding and on the holder's
    announcement; it has no setters."""
    return m.kind == "field" and "view" in m.flags


def shown_field_decl(m):
    if not shown_field(m):
        return []
    return ["public:",
            f"    static void install{m.name}ChangedCallback(UiCallback callback);",
            f"    void notifyForViewModel{m.name}Changed(bool notify);"]


def shown_field_defs(d, m):
    if not shown_field(m):
        return []
    return [f"// {d.file}:{m.line}"] + view_defs(d, m)[1:] + [""]


def holder_store(m):
    """unobserved on a holder: the object is only stored (weakly), not
    observed; what hangs on it is still read."""
    return f"m_{m.name} = value;" if "unobserved" in m.flags else f"rebind(m_{m.name}, value, qmkOwnObserver());"


def announced_first(holder, names):
    """announced-first on a holder: the announcements of its subtree run
    before any of its hooks, each list in its own order."""
    if "announced-first" not in holder.flags:
        return names
    told = [n for n in names if n.startswith("this->notifyPropertyChanged(")]
    return told + [n for n in names if n not in told]


# ---- identifiers announced by the derived class

def announced_ids(d):
    """announces P N: the class announces P's change under <TableName>_P,
    numbered N, from the derived class's own code (a binding it writes by
    hand); the identifier is listed with the declared ones."""
    o = []
    for name, number, line in d.announces:
        o.append(f"// {d.file}:{line}")
        o.append(f"QMK_PM_PROPERTY_ID({d.table}_{name}, {number})")
    return o


def write_ids(d, out):
    o = [f"// Generated from {d.file} by cmake/presentation_model_gen.py: edit the declaration."]
    for m in d.members:
        if "announced" in m.opts:
            o.append(f"// {d.file}:{m.line}")
            o.append(f"QMK_PM_PROPERTY_ID({d.table}_{m.name}, {m.opts['announced']})")
    o.extend(announced_ids(d))
    out.write("\n".join(o) + "\n")


VM_KINDS = {"flag": "QMK_VM_FLAG", "number": "QMK_VM_NUMBER", "point": "QMK_VM_POINT",
            "text": "QMK_VM_TEXT", "view": "QMK_VM_VIEW_MODEL", "list": "QMK_VM_VIEW_MODEL_LIST",
            "hidden": "QMK_VM_HIDDEN_FLAG", "image": "QMK_VM_IMAGE", "values": "QMK_VM_VALUE_LIST"}


def write_viewmodel(d, header_include, out):
    cls, base, base_header = d.viewmodel
    keys = []
    forwards = set()
    for m in d.members:
        spec = m.opts.get("vm")
        if not spec:
            continue
        # kind[/argument]:key[:direction]; an argument may hold "::" (std::string).
        parts = re.fullmatch(r"(\w+)(?:/((?:[^:]|::)+))?:(\w+)(?::(\w+))?", spec)
        if not parts:
            d.fail(m.line, f"a view model key reads kind[/argument]:key[:direction], not '{spec}'")
        kind, arg, key, direction = parts.group(1), parts.group(2) or "", parts.group(3), parts.group(4) or "Both"
        macro = VM_KINDS[kind]
        if kind in ("number", "values"):
            args = [arg, key, m.name, direction]
        elif kind in ("view", "list"):
            args = [arg, key, m.name, direction]
            forwards.add(arg)
        elif kind == "hidden":
            args = [key, arg, m.name, direction]
        elif kind == "image":
            args = [key, m.name]
        else:
            args = [key, m.name, direction]
        keys.append((m, f"    {macro}({', '.join(args)})"))
    o = [f"// Generated from {d.file} by cmake/presentation_model_gen.py: edit the declaration."]
    o += [f"// {c}" if c else "//" for c in d.vmcomments] or [
         "// The view model's keys, one per shown value of the presentation model, and its",
         "// commands."]
    o += ["#pragma once",
         "",
         f'#include "{header_include}"',
         f'#include "{base_header}"']
    o += [f'#include "{h}"' for h in d.vmincludes]
    o += ['#include "qmk/ui/viewmodel/QMKWindowViewModel.h"',
         '#include "qmk/ui/viewmodel/ViewModelKeys.h"',
         "",
         "#include <cstdint>",
         "",
         "namespace qmk::ui {",
         ""]
    for f in sorted(forwards - {"QMKWindowViewModel", base}):
        o.append(f"class {f};")
    o += ["",
          f"// {d.file}:{d.cls_line}",
          f"class {cls} : public {base} {{",
          f"    QMK_VM_CLASS({cls}, view_model::{d.cls})"]
    for m, line in keys:
        o.append(f"    // {d.file}:{m.line}")
        o.append(line)
    if d.vmdescription:
        o.append(f"    QMK_VM_DESCRIPTION({d.vmdescription})")
    for c in shown_commands(d):
        o.append(f"    // {d.file}:{c.line}")
        if "vm" in c.opts or "arg" in c.opts:
            o.append(f"    QMK_VM_COMMAND_WITH({c.opts.get('vm', c.opts.get('arg'))}, {c.name})")
        else:
            o.append(f"    QMK_VM_COMMAND({c.name})")
    if d.vmmembers:
        o.append("")
        o.append("public:")
        o += [f"    {member}" for member in d.vmmembers]
    o += ["};", "", "} // namespace qmk::ui"]
    out.write("\n".join(o) + "\n")


def write_if_changed(path, writer, *args):
    import io

    text_writer = io.StringIO()
    writer(*(list(args) + [text_writer]))
    text = text_writer.getvalue()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---- a chain bound through an owner's interfaces: tree-ordered callbacks,
# values read through the derived class, values kept by the class, values
# stepped through their empty value, and identifiers told at run time

def nested_chain(d):
    """chain P T root ... nested: the callbacks a rebinding calls run in tree
    order, not declaration order: each link's items in declaration order, a
    link found through it calling its own subtree's in its place."""
    return any(m.kind == "chain" and "nested" in m.flags for m in d.members)


def nested_callbacks(d, link):
    o = []
    for m in chain_under(d, link):
        if m.kind == "chain":
            o += nested_callbacks(d, m)
        elif m.kind == "value" and "view" in m.flags:
            o.append(f"    notifyForViewModel{m.name}Changed(true);")
    return o


def converted_chain_read(m, value):
    """value P T from=H.Q@convert:ModelType: a value read from a link
    through the derived class's convertP, which the base declares."""
    return f"convert{m.name}({value})"


def kept(m):
    """value P T from=H.Q pushed kept: binding H writes the class's value
    into the new object (H's setFromObserverQ, naming the class's own
    observer) where its other values are read; H's announcement of Q still
    reads it. Binding runs no hook of it."""
    return m.kind == "value" and "kept" in m.flags


def kept_store(m, obj):
    return [f"    if ({obj}) {{",
            f"        {obj}->setFromObserver{m.source}({to_model(m, f'm_{m.name}')}, qmkOwnObserver());",
            "    }"]


def stepped(m):
    """value P T from=H.Q stepped [also=G.R]: binding H to an object first
    empties every stepped value read from H and calls their callbacks, then
    reads them with H's other items. H's announcement of Q re-reads the
    stepped values read from Q together: all emptied, their callbacks, all
    read, their callbacks, their notifies. also=G.R: link G's announcement
    of R re-reads them the same way while H holds an object."""
    return m.kind == "value" and "stepped" in m.flags


def stepped_groups(d):
    """The stepped values, grouped by the announcement they are read from."""
    groups = {}
    for m in d.members:
        if stepped(m):
            groups.setdefault((m.holder, m.source), []).append(m)
    return list(groups.values())


def stepped_clear(d, link, obj):
    values = [m for m in chain_under(d, link) if stepped(m)]
    if not values:
        return []
    o = [f"    if ({obj}) {{"]
    o += [f"        {store(v, empty_of(v))}" for v in values]
    o += [f"        notifyForViewModel{v.name}Changed(true);" for v in values if "view" in v.flags]
    return o + ["    }"]


def stepped_private_decls(d):
    o = []
    for group in stepped_groups(d):
        first, h = group[0], d.member(group[0].holder)
        o.append(f"    void qmkReread{first.name}(const std::shared_ptr<{h.type}>& holder);")
        o.append(f"    void qmkOnChain_{first.name}(model::Observable* source);")
        if "also" in first.opts:
            o.append(f"    void qmkOnChainAlso_{first.name}(model::Observable* source);")
    return o


def stepped_receivers(d, entries):
    C = d.cls
    o = []
    for group in stepped_groups(d):
        first, h = group[0], d.member(group[0].holder)
        shown = [v for v in group if "view" in v.flags]
        o += [f"// {d.file}:{first.line}",
              f"void {C}::qmkReread{first.name}(const std::shared_ptr<{h.type}>& holder) {{"]
        o += [f"    {store(v, empty_of(v))}" for v in group]
        o += [f"    notifyForViewModel{v.name}Changed(true);" for v in shown]
        o += [f"    {store(v, chain_read(v, 'holder'))}" for v in group]
        o += [f"    notifyForViewModel{v.name}Changed(true);" for v in shown]
        o += [f"    notify{v.name}Changed(nullptr);" for v in group]
        o += ["}", "",
              f"void {C}::qmkOnChain_{first.name}([[maybe_unused]] model::Observable* source) {{"]
        o += chain_holder(d, h)
        o += [f"    qmkReread{first.name}(holder);", "}", ""]
        entries.append((f"{model_type(h.type)}_{first.source}", f"qmkOnChain_{first.name}"))
        if "also" in first.opts:
            other, source = first.opts["also"].split(".", 1)
            g = d.member(other)
            o += [f"void {C}::qmkOnChainAlso_{first.name}([[maybe_unused]] model::Observable* source) {{"]
            o += chain_holder(d, g)
            o += [f"    if (const auto held = get{h.name}()) {{",
                  f"        qmkReread{first.name}(held);",
                  "    }", "}", ""]
            entries.append((f"{model_type(g.type)}_{source}", f"qmkOnChainAlso_{first.name}"))
    return o


def chain_runtime_dispatch(d):
    """chain/field/value ... from=H.q() runtime-id=Getter, H a link: H
    announces it under the identifier H's getGetter() names at run time;
    its receiver runs on that announcement of the object H holds."""
    o = []
    for m in d.members:
        h = d.member(m.holder) if m.holder else None
        if h is None or h.kind != "chain" or "runtime-id" not in m.opts:
            continue
        o += [f"    // {d.file}:{m.line}",
              f"    if (const auto holder = get{h.name}();",
              f"        holder && source == &Observing::observable(*holder) && id == holder->get{m.opts['runtime-id']}()) {{",
              f"        qmkOnChain_{m.name}(source);",
              "        return;",
              "    }"]
    return o


# ---- what the derived class receives and sends itself

def derived_includes(d, header_include):
    """The derived class's header (beside the base's), for the members of the
    derived class written here: its receivers and its sent write-backs."""
    if not d.received and not d.sends:
        return []
    h = f"{os.path.dirname(header_include)}/{d.table}.h"
    return [] if h in d.sources else [f'#include "{h}"']


def received_id(d, r):
    """A pid:: name, or an expression naming the identifier (an interface's
    constant X::Id, or a call giving it at run time)."""
    return r.name if "::" in r.name or "(" in r.name else f"model::pid::{r.name}"


def received_call(d, r):
    if r.type not in (f"{r.type.split('(')[0]}()", f"{r.type.split('(')[0]}(source)"):
        d.fail(r.line, f"a receiver's hook is hook() or hook(source), not '{r.type}'")
    return f"{r.type};"


def received_entry(d, r):
    condition = f"id == {received_id(d, r)}"
    if "anyone" not in r.flags:
        condition += " && originator != qmkOwnObserver()"
    o = comment_lines(d, r) + [f"    if ({condition}) {{"]
    if "by" in r.opts:
        o += [f"        if (const auto held = {r.opts['by']}; held && source == &Observing::observable(*held)) {{",
              f"            {received_call(d, r)}",
              "        }"]
    elif "held" in r.opts:
        o += [f"        if ({r.opts['held']}) {{",
              f"            {received_call(d, r)}",
              "        }"]
    else:
        o += [f"        {received_call(d, r)}"]
    return o + ["    }"]


def derived_receivers(d):
    """receive Id hook() [first] [anyone] [held=E | by=E]: the derived class
    (the callback table's name, which declares recievePropertyChanged) follows
    the announcement Id itself and runs its hook, hook() or hook(source) with
    the announcing object. The lines marked first run before the base's own
    handling, in their order, the others after it; a line runs only for what
    the class did not cause itself, unless anyone. held=E: only while E (an
    expression of the derived class giving a pointer) holds an object; by=E:
    only while it holds one and that one is the announcing object. An
    identifier is received once."""
    if not d.received:
        return []
    seen = set()
    for r in d.received:
        if r.name in seen:
            d.fail(r.line, f"'{r.name}' is received twice")
        seen.add(r.name)
    C = d.table
    o = ["// ---- what the derived class follows itself: its hooks, the lines marked first",
         "// before the base's own handling, the others after it",
         f"void {C}::recievePropertyChanged(model::PropertyId id, [[maybe_unused]] model::Observable* source,",
         f"{' ' * (len(C) + 30)}[[maybe_unused]] model::Observer* originator) {{"]
    for r in [r for r in d.received if "first" in r.flags]:
        o += received_entry(d, r)
    if d.receives():
        o += [f"    {d.cls}::recievePropertyChanged(id, source, originator);"]
    for r in [r for r in d.received if "first" not in r.flags]:
        o += received_entry(d, r)
    return o + ["}", ""]


def sent_write_backs(d):
    """send P Getter request: the derived class's write-back of value P
    (written or pushed) hands the value to Getter()'s request(value), naming no
    originator (a service that applies the change itself), while Getter()
    gives an object; nothing otherwise."""
    o = []
    for words, number, comments in d.sends:
        if len(words) != 3:
            d.fail(number, "send P Getter request")
        P, getter, request = words
        m = d.member(P)
        if m is None or m.kind != "value" or not ({"written", "pushed"} & m.flags):
            d.fail(number, f"'{P}' is not a written or pushed value")
        o += [f"// {c}" if c else "//" for c in comments]
        o += [f"// {d.file}:{number}",
              f"void {d.table}::setForObservable{P}({m.type} value, model::Observer*) {{",
              f"    if (const auto holder = {getter}()) {{",
              f"        holder->{request}(std::move(value));",
              "    }",
              "}",
              ""]
    return o


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("declaration")
    parser.add_argument("--header", required=True, help="the base's header, under an include folder")
    parser.add_argument("--header-include", required=True, help="the header's include path")
    parser.add_argument("--source", required=True)
    parser.add_argument("--ids")
    parser.add_argument("--viewmodel")
    args = parser.parse_args()
    d = Declaration(args.declaration)
    write_if_changed(args.header, write_header, d)
    write_if_changed(args.source, write_source, d, args.header_include)
    if args.ids:
        write_if_changed(args.ids, write_ids, d)
    if args.viewmodel and d.viewmodel:
        write_if_changed(args.viewmodel, write_viewmodel, d, args.header_include)


# ---- commands handed to an area the class holds

def forwarded_target(c):
    """to=H[.member]: the area value H and the member the command calls on
    it (the command's own name unless given)."""
    target = c.opts["to"]
    holder, _, member = target.partition(".")
    return holder, member or c.name


def forwarded_hook_decl(c):
    """command name to=H[.member]: the hook, onName, calls getH()->member()
    while H holds an area and does nothing without one; the derived class may
    still override it. Defined in the source, where H's class is complete."""
    hook = f"on{c.name[0].upper()}{c.name[1:]}"
    holder, member = forwarded_target(c)
    return [f"    // {holder}'s {member}, nothing without one.", f"    virtual void {hook}();"]


def forwarded_hook_defs(d):
    o = []
    for c in d.commands:
        if "to" not in c.opts:
            continue
        hook = f"on{c.name[0].upper()}{c.name[1:]}"
        holder, member = forwarded_target(c)
        o += [f"// {d.file}:{c.line}",
              f"void {d.cls}::{hook}() {{",
              f"    if (const auto area = get{holder}()) {{",
              f"        area->{member}();",
              "    }",
              "}",
              ""]
    return o


# ---- announcements the class hears from whatever object it observes

def heard_hooks(d):
    """Each hook a hears line names, once, in the order first named."""
    names = []
    for _, hooks, _, _ in d.hears:
        names += [h for h in hooks if h not in names]
    return names


def heard_decls(d):
    """hears ID hook...: announcement ID (a pid name), whichever object the
    class observes announces it, runs each hook in turn; each hook is a
    protected virtual of the base that does nothing, the derived class's
    behaviour. The entries join the class's receiver table, after those of
    its holders; the class's own announcements are not heard."""
    if not d.hears and not followed_values(d):
        return []
    comments = {}
    for _, hooks, line, lines in d.hears:
        for h in hooks:
            comments.setdefault(h, (lines, line))
    o = ["protected:"]
    o += followed_area_read_comment(d)
    for h in heard_hooks(d):
        lines, line = comments[h]
        o += [f"    // {c}" if c else "    //" for c in lines]
        o += [f"    // {d.file}:{line}", f"    virtual void {h}() {{}}"]
    return o + [""]


def heard_private_decls(d):
    return ([f"    void qmkHeard_{pid}(model::Observable* source);" for pid, _, _, _ in d.hears] +
            [f"    void qmkFollow_{m.name}(model::Observable* source);" for m in followed_values(d)])


def heard_receivers(d, entries):
    o = []
    for pid, hooks, line, _ in d.hears:
        entries.append((pid, f"qmkHeard_{pid}"))
        o += [f"// {d.file}:{line}",
              f"void {d.cls}::qmkHeard_{pid}(model::Observable*) {{"]
        o += [f"    {h}();" for h in hooks]
        o += ["}", ""]
    return o + followed_receivers(d, entries)


def heard(d):
    """The class hears announcements of its own words: hears lines, or
    values following an area value."""
    return bool(d.hears) or bool(followed_values(d))


# ---- values read from an area value the class holds

def followed_values(d):
    return [m for m in d.members if m.kind == "value" and "follows" in m.opts]


def followed_area(d, m):
    """value P ... follows=A.Q: A is a value of the class holding a shared
    presentation model of type T (observed by the derived class); while it
    holds one, T's announcement T_Q re-reads P from it (setForSelfP with its
    getQ()), calls P's callback (view) and notifies P naming no originator.
    Taking another area, the derived class's hook stores every value
    following it through qmkReadFromA() (followed_area_read_comment)."""
    area, source = m.opts["follows"].split(".", 1)
    held = d.member(area)
    if held is None or held.kind != "value" or not held.type.startswith("std::shared_ptr<"):
        d.fail(m.line, f"follows: {area} is no area value of the class")
    return area, model_type(held.type[len("std::shared_ptr<"):-1]), source


def followed_areas(d):
    """The area values others follow, in the order first followed."""
    areas = []
    for m in followed_values(d):
        area = followed_area(d, m)[0]
        if area not in areas:
            areas.append(area)
    return areas


def followed_area_read_comment(d):
    """qmkReadFromA(), one per followed area A: stores each value following
    A from the area held now (its default without one), telling nobody: what
    the derived class's hook runs when it takes another area."""
    return [line for area in followed_areas(d) for line in
            [f"    // Stores the values following {area} from the one held now (their",
             "    // defaults without one), telling nobody.",
             f"    void qmkReadFrom{area}();"]]


def followed_area_read_defs(d):
    o = []
    for area in followed_areas(d):
        o += [f"void {d.cls}::qmkReadFrom{area}() {{", f"    const auto area = get{area}();"]
        for m in followed_values(d):
            if followed_area(d, m)[0] == area:
                o.append(f"    setForSelf{m.name}(area ? area->get{followed_area(d, m)[2]}() : {empty_of(m)});")
        o += ["}", ""]
    return o


def followed_receivers(d, entries):
    o = followed_area_read_defs(d)
    for m in followed_values(d):
        area, T, source = followed_area(d, m)
        entries.append((f"{T}_{source}", f"qmkFollow_{m.name}"))
        o += [f"// {d.file}:{m.line}",
              f"void {d.cls}::qmkFollow_{m.name}(model::Observable*) {{",
              f"    const auto area = get{area}();",
              "    if (!area) {",
              "        return;",
              "    }",
              f"    setForSelf{m.name}(area->get{source}());"]
        if "view" in m.flags:
            o.append(f"    notifyForViewModel{m.name}Changed(true);")
        o += [f"    notify{m.name}Changed(nullptr);", "}", ""]
    return o



# ---- a write-back its callers run

def pushed_by_hand(m):
    """pushed by-hand on a value: setForObservableP, the write-back into the
    holder it mirrors, is generated, but no setter of the class runs it; a
    caller that writes the value back into the model calls it."""
    return m.kind == "value" and "pushed" in m.flags and "by-hand" in m.flags


# ---- a chain link bound by hand, and a value re-read with another

def settable_link(m):
    """chain P T from=H.Q settable [announced=N]: as pushed (setP, nothing
    for the one held, and the virtual setFromObserverP(value, originator,
    notifyView) bind it by hand, call the shown values' callbacks and run
    P's bound sequence, P's announcement naming the originator), but the
    object is handed to nobody: H's announcement of Q binds it again."""
    return m.kind == "chain" and "settable" in m.flags


def settable_link_decl(m):
    return [f"    // Binds the object by hand; {m.holder}'s announcement binds it again.",
            f"    void set{m.name}(const std::shared_ptr<{m.type}>& value);",
            f"    virtual void setFromObserver{m.name}(const std::shared_ptr<{m.type}>& value,",
            "                                    model::Observer* originator, bool notifyView);"]


def rereads_values(d, m):
    if "rereads" not in m.opts:
        return []
    others = [d.member(n) for n in m.opts["rereads"].split(",")]
    for n, v in zip(m.opts["rereads"].split(","), others):
        if v is None or v.kind != "value" or v.holder != m.holder:
            d.fail(m.line, f"also: {n} is no value read from {m.holder}")
    return others


def rereads_read(d, m):
    """value P ... from=L.Q rereads=V[,W]: L's announcement of Q re-reads each V
    (read from L too) after P, before P is told; each V is told after P (its
    callback, its announcement naming no originator, its hook) only when it
    changed."""
    o = []
    for v in rereads_values(d, m):
        o += [f"    const auto qmkBefore{v.name} = m_{v.name};",
              f"    {store(v, chain_read(v, 'holder'))}"]
    return o


def rereads_told(d, m):
    o = []
    for v in rereads_values(d, m):
        o.append(f"    if (model::detail::differs(qmkBefore{v.name}, m_{v.name})) {{")
        if "view" in v.flags:
            o.append(f"        notifyForViewModel{v.name}Changed(true);")
        o += [f"        notify{v.name}Changed(nullptr);", "    }"]
    return o

if __name__ == "__main__":
    main()
