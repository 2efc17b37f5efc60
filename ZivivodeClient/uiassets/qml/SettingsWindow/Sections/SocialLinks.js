.pragma library

// The account section's "add a network" list, as pure functions over arrays of
// { code, name, position } (position: the place in the provider list).

// One entry per provider, in provider order; `nameOf` gives the display name of a code.
function fromProviders(providers, nameOf) {
    var list = []
    for (var i = 0; i < (providers ? providers.length : 0); ++i) {
        var code = String(providers[i].title || providers[i].code || "")
        if (code === "")
            continue
        var name = nameOf(code)
        list.push({ code: code, name: name !== "" ? name : code, position: i })
    }
    return list
}

// The list without the linked networks' providers.
function withoutLinked(list, linked) {
    var codes = {}
    for (var i = 0; i < (linked ? linked.length : 0); ++i)
        codes[String(linked[i].provider)] = true
    return list.filter(function(entry) { return !codes[entry.code] })
}

// The list with `entry` back at its place in provider order.
function withReturned(list, entry) {
    var result = list.filter(function(e) { return e.code !== entry.code })
    var at = 0
    while (at < result.length && result[at].position < entry.position)
        ++at
    result.splice(at, 0, entry)
    return result
}
